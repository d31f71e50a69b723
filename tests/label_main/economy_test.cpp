/*
 * Checks the label's money, staff and calendar rules by calling them directly, with no screen or
 * frame loop between. A test writes figures straight into the shared wytwornia, state and
 * game.month, calls a rule and reads the same objects back. Steps within a test build on one
 * another, so a later expectation often depends on the cash, points or messages that earlier calls
 * left. Moving or inserting a call can therefore change the numbers further down.
 */
#include <gmock/gmock.h>

#include "label_main/rules/bank.h"
#include "label_main/rules/branches.h"
#include "label_main/rules/headquarters.h"
#include "label_main/rules/month_steps.h"
#include "label_main/rules/specialists.h"
#include "label_main/rules/taxes.h"
#include "label_main/rules/year_summary.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using ::testing::ElementsAre;

class Economy : public support::LabelFixture {
 protected:
  Economy() {
    std::vector<std::string> numbered;
    for (int line = 0; line <= 50; ++line) numbered.push_back("line " + std::to_string(line));
    platform.services.texts.replace("city", numbered);
    platform.services.texts.replace("ManagmentQuotes", numbered);
    wytwornia.name = "X";
    state.Messages.clear();
  }

  // Joins header and message with a bar, so one ElementsAre checks both texts, their order and
  // their number.
  std::vector<std::string> news() const {
    std::vector<std::string> all;
    for (const QV_Message& each : state.Messages.values()) all.push_back(each.header + "|" + each.message);
    return all;
  }
};

TEST_F(Economy, TaxFollowsLevelSpecialistAndSurcharges) {
  struct Case {
    int level;
    int specialist;
    Money income;
    Money tax;
  };
  // At level 9 the rate jumps with income: 30M pays a quarter, 50M pays a third cut down to
  // 16,666,666, and 50,000,002 pays half. At level 1, 10M pays 2%, while 150M pays that 2% (3M)
  // plus 20M. The last row has both income and tax above the signed 32-bit range, so the sum must
  // be done in a wider type.
  for (const Case& each : std::initializer_list<Case>{
           {1, 0, 10'000'000, 200'000},
           {2, 3, 10'000'000, 150'000},
           {3, 1, 8'000'000, 900'000},
           {4, 2, 7'000'000, 800'000},
           {5, 4, 15'000'000, 2'000'000},
           {6, 0, 100'000'000, 25'000'000},
           {8, 0, 3'000'000, 1'000'000},
           {9, 0, 20'000'000, 0},
           {9, 0, 30'000'000, 7'500'000},
           {9, 0, 50'000'000, 16'666'666},
           {9, 0, 50'000'002, 25'000'001},
           {1, 0, 150'000'000, 23'000'000},
           {10, 5, 250'000'000, 112'500'000},
           {10, 0, 6'000'000'000, 3'050'000'000},
       }) {
    wytwornia.level = each.level;
    wytwornia.employee[0] = Employeer(kFinancesSpecialist);
    wytwornia.employee[0].selected = true;
    wytwornia.employee[0].level = each.specialist;
    game.month.income = each.income;
    EXPECT_EQ(income_tax(game), each.tax) << "level " << each.level << ", income " << each.income;
  }
}

TEST_F(Economy, YearRatingHasExactBounds) {
  state.tura = 24;  // at level 1 the expectation is 2
  // The pairs sit on the edges between letters: 7,000 copies still rate C and one more gives C+,
  // just as 50,000 is B+ and 50,001 is A+.
  for (const auto& [sales, letter] : std::initializer_list<std::pair<Count, std::string_view>>{
           {999, "F"},
           {1'000, "D+"},
           {2'000, "D"},
           {7'000, "C"},
           {7'001, "C+"},
           {14'001, "B-"},
           {22'001, "B"},
           {50'000, "B+"},
           {50'001, "A+"},
       }) {
    state.lastyear2.ToltalSales = sales;
    EXPECT_EQ(rate_last_year(game).letter, letter) << sales;
  }

  // Sales stay at 75,001, below the 80,000 of the year before, while the round moves on. The same
  // figure is worth less later in the game, with the first drop between rounds 50 and 51.
  state.lastyear2.ToltalSales = 75'001;
  state.lastyear3.ToltalSales = 80'000;
  state.tura = 50;
  EXPECT_EQ(rate_last_year(game).letter, "A+");
  state.tura = 51;
  EXPECT_EQ(rate_last_year(game).letter, "A");
  state.tura = 72;
  EXPECT_EQ(rate_last_year(game).letter, "B+");
}

TEST_F(Economy, SummaryShowsAnAlbumOnlyOnceSomethingHasSold) {
  add_album();
  state.lastyear.albums_released = 1;
  summary_last_year(game);
  EXPECT_EQ(state.lastyear2.albums_released, 1);
  EXPECT_EQ(album_of_last_year(game), nullptr);

  // The closing year counts two releases out of three albums, so the first album falls outside it
  // and the older of the two is expected.
  const PlytaPtr second = add_album();
  add_album();
  wytwornia.sprzedanych = 1;
  state.lastyear.albums_released = 2;
  summary_last_year(game);
  EXPECT_EQ(album_of_last_year(game), second);
  EXPECT_EQ(state.lastyear3.albums_released, 1);

  // No release was counted since the last close, so the new year has no album to show although the
  // label has sold a copy.
  summary_last_year(game);
  EXPECT_EQ(album_of_last_year(game), nullptr);
}

TEST_F(Economy, LoansAreGrantedUpToTheCreditworthinessAndRepaidNewestFirst) {
  wytwornia.cash = 0;
  // The two loans add up to 9M and use up what the bank will lend, so even a loan of 1 is refused.
  // Borrowed money raises cash but not the taxable income.
  EXPECT_TRUE(take_loan(game, Loan("Small", 1'000'000, 2, 10)));
  EXPECT_TRUE(take_loan(game, Loan("Large", 8'000'000, 2, 10)));
  EXPECT_FALSE(take_loan(game, Loan("Third", 1, 2, 10)));
  EXPECT_EQ(wytwornia.cash, 9'000'000);
  EXPECT_EQ(game.month.income, 0);

  Loans(game);
  EXPECT_THAT(news(), ElementsAre());
  // Both loans have a term of 2 and end in this second call. Repayment with 10% interest takes
  // 9.9M from the 9M borrowed, which leaves -900,000, so instalments are taken even when cash goes
  // below zero. The news names the principal without interest.
  Loans(game);
  EXPECT_EQ(wytwornia.cash, -900'000);
  EXPECT_TRUE(state.MyLoans.empty());
  EXPECT_THAT(news(), ElementsAre("Loan repaid|$8M has been fully repaid for Large",
                                  "Loan repaid|$1M has been fully repaid for Small"));
}

TEST_F(Economy, DepositTakesTheExcessAndGivesBackWhatFits) {
  wytwornia.cash = 5'500'000'000;
  DepositMoney(game);
  // The first call moves 4B of the 5.5B to the bank, which leaves cash at the ceiling. The second
  // finds no excess, so it posts no second message, and a withdrawal has no room to fill.
  DepositMoney(game);
  EXPECT_EQ(wytwornia.cash, kCashCeiling);
  EXPECT_EQ(state.DepositInBank, 4'000'000'000U);
  EXPECT_EQ(state.Messages.size(), 1);
  EXPECT_EQ(withdraw_deposit(game), std::nullopt);

  wytwornia.cash = 500'000'000;
  // Cash of 500M leaves room for 1B below the ceiling of 1.5B, and the bank keeps 3B.
  EXPECT_EQ(withdraw_deposit(game), 1'000'000'000);
  wytwornia.cash = -7;
  // With cash at -7 the room would be the ceiling plus 7, but one withdrawal gives at most the
  // ceiling. Cash ends 7 short of it, and the last 3 in the bank bring it to 4 short.
  EXPECT_EQ(withdraw_deposit(game), kCashCeiling);
  state.DepositInBank = 3;
  EXPECT_EQ(withdraw_deposit(game), 3);
  EXPECT_EQ(wytwornia.cash, kCashCeiling - 4);
  EXPECT_EQ(state.DepositInBank, 0U);
}

TEST_F(Economy, BranchIsPaidOnceAndOpensNextMonth) {
  wytwornia.world[kAsia].star = 4;
  wytwornia.cash = 12'000'000;
  EXPECT_EQ(improve_branch(wytwornia, kAsia), BranchOrder::kNotEnoughMoney);
  wytwornia.cash = 13'000'001;
  EXPECT_EQ(improve_branch(wytwornia, kAsia), BranchOrder::kPaid);
  // An order in progress is refused without a charge. The two paid orders together take 13M, which
  // is why 1 is left at the end.
  EXPECT_EQ(improve_branch(wytwornia, kAsia), BranchOrder::kUnderway);
  wytwornia.GoldenTime = true;
  EXPECT_EQ(improve_branch(wytwornia, kAmerica), BranchOrder::kPaid);
  wytwornia.world[kEurope].star = 10;
  EXPECT_EQ(improve_branch(wytwornia, kEurope), BranchOrder::kAtMaximum);
  EXPECT_EQ(wytwornia.cash, 1);
  EXPECT_EQ(wytwornia.GoldTimeCurrent, 7);

  worldwide_check(game);
  // The second check must change nothing: Asia stays at 5 and reputation rises by one per opened
  // branch. The news puts America first although Asia was paid first, so it does not follow the
  // order of payment.
  worldwide_check(game);
  EXPECT_EQ(wytwornia.world[kAsia].star, 5);
  EXPECT_EQ(wytwornia.rep, 2);
  EXPECT_THAT(news(), ElementsAre("New branch open!|X AMERICA has a new branch in line 2\nReputation +1",
                                  "New branch (line 25) !|X ASIA has a new branch in line 25\nReputation +1"));
}

TEST_F(Economy, RebuildIsPaidOnceAndTakesFiveMonths) {
  wytwornia.cash = 500'000;
  // The price of 2M is taken even though cash is 500,000, so a rebuild may put the label in debt.
  // Reputation is what blocks it: -9 refuses and -8 allows.
  EXPECT_TRUE(start_rebuild(game));
  EXPECT_FALSE(start_rebuild(game));
  EXPECT_EQ(wytwornia.cash, -1'500'000);

  std::vector<bool> completed;
  for (int month = 0; month < 6; ++month) completed.push_back(Headquater(game));
  // Completion is reported by the fifth call alone; a sixth, with no rebuild under way, returns
  // false again.
  EXPECT_THAT(completed, ElementsAre(false, false, false, false, true, false));
  EXPECT_EQ(wytwornia.headquater, 2);
  EXPECT_EQ(wytwornia.EmployerPoints, 2);

  wytwornia.rep = -9;
  EXPECT_FALSE(start_rebuild(game));
  wytwornia.rep = -8;
  EXPECT_TRUE(start_rebuild(game));
}

TEST_F(Economy, SpecialistsCostAPointEachAndAreHiredOnce) {
  wytwornia.EmployerPoints = 2;
  EXPECT_TRUE(hire_specialist(game, kVideoSpecialist));
  // A refused duplicate must not cost a point, or the marketing specialist below could not be
  // hired with the second one.
  EXPECT_FALSE(hire_specialist(game, kVideoSpecialist));
  EXPECT_TRUE(hire_specialist(game, kMarketingSpecialist));
  EXPECT_FALSE(hire_specialist(game, kRecordSpecialist));
  EXPECT_FALSE(train_specialist(game, 0));
  EXPECT_EQ(wytwornia.EmployerPoints, 0);
  EXPECT_FALSE(wytwornia.employee[2].selected);

  wytwornia.EmployerPoints = 6;
  EXPECT_TRUE(train_specialist(game, 1));
  EXPECT_EQ(specialist_quote(game, wytwornia.employee[1]), "line 8\n\nline 9");
  // Training stops at the top level, not for want of points: of the 6 points one went to the other
  // specialist and four are spent here, so 1 remains.
  while (train_specialist(game, 0)) {
  }
  EXPECT_EQ(game.requests.InfoPanel.text, "Maximum Level");
  EXPECT_EQ(specialist_quote(game, wytwornia.employee[0]), "line 38\n\nline 39");
  EXPECT_EQ(wytwornia.VideoPlusCount(), 25);
  EXPECT_EQ(wytwornia.EmployerPoints, 1);
}

TEST_F(Economy, AdvertsComeSoonerAtHigherLevels) {
  for (const auto& [level, months] : {std::pair{2, 6}, {3, 5}, {6, 5}, {7, 4}}) {
    platform.adverts.shown = 0;
    wytwornia.level = level;
    // One month short of the wait shows no advert, and the full wait shows one.
    wytwornia.reklama = months - 1;
    reklama(game);
    EXPECT_EQ(platform.adverts.shown, 0) << level;
    wytwornia.reklama = months;
    reklama(game);
    EXPECT_EQ(platform.adverts.shown, 1) << level;
  }

  // The count restarts even when no advert is ready, so the next try comes after a full wait and
  // not in the following month.
  platform.adverts.is_ready = false;
  wytwornia.reklama = 9;
  reklama(game);
  EXPECT_EQ(platform.adverts.shown, 1);
  EXPECT_EQ(wytwornia.reklama, 0);
}

TEST_F(Economy, SponsorWaitsUntilTheOpenOfferIsUsed) {
  state.patronat_zbieraj = 26;
  patronage_action(game);
  EXPECT_EQ(state.patronat, -1);
  // A draw of 99 gives offer 5 and a draw of 0 gives offer 0. Had the 40 months drawn again while
  // offer 5 was open, the scripted 0 would have replaced it.
  random.script({99, 0});
  for (int month = 0; month < 40; ++month) patronage_action(game);
  EXPECT_EQ(state.patronat, 5);

  state.patronat = -1;
  // The wait does not start over when the offer is used, so a single further month brings the next
  // one.
  patronage_action(game);
  EXPECT_EQ(state.patronat, 0);
}

}  // namespace
}  // namespace label
