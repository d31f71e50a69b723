/*
 * Checks loans, the credit limit, moving the headquarters and the sales totals, each at the value
 * where the answer changes. A loan moves between the offers and the player's own loans as one
 * shared record, so the test follows the same pointer all the way.
 */
#include "company_staff/rules/finances.h"

#include "support/company_fixture.h"

namespace company {
namespace {

using Finances = support::CompanyFixture;

TEST_F(Finances, ALoanIsTakenWithItsInterestAndRepaidBackIntoTheOffers) {
  // The id is kept while the terms are replaced, since the table finds the loan by it.
  const auto loan = state.credit.nth(0);
  *loan = {.id = loan->id, .max_ilosc = 20, .oprocentowanie = 10, .ilosc_rat = 24};
  state.money = 10'001;

  // 100,000 is paid out and 110,000 is owed, with the 10 percent interest added at once. The
  // starting 10,001 covers that interest and leaves 1 after repayment.
  take_loan(state, loan);
  EXPECT_EQ(state.money, 110'001);
  EXPECT_EQ(loan->pozyczono, 110'000);
  EXPECT_EQ(loan->time_to_end_repayment, 24);
  EXPECT_FALSE(state.credit.contains(loan->id));

  repay_loan(state, loan);
  EXPECT_EQ(state.money, 1);
  EXPECT_EQ(loan->pozostalo, 0);
  EXPECT_TRUE(state.my_credit.empty());
  EXPECT_EQ(state.credit.snapshot().back(), loan);
  // Borrowed and repaid money is neither income nor cost, so the accounts stay at zero.
  EXPECT_EQ(std::pair(state.other_income, state.other_cost), std::pair(Money{0}, Money{0}));
}

TEST_F(Finances, TheDebtSoFarMustBeBelowTheCreditLimit) {
  state.finance_level = 3;
  state.company_level = 2;
  // The debts add up to 479,999, which still passes. One more makes 480,000, which is the limit
  // itself and is refused.
  for (const Money debt : {400'000, 79'999}) add(state.my_credit, state.create(Credit{.pozostalo = debt}));
  EXPECT_TRUE(within_credit_limit(state));
  ++state.my_credit.nth(1)->pozostalo;
  EXPECT_FALSE(within_credit_limit(state));
}

TEST_F(Finances, OnlyARealMoveChangesTheCostsAndUsesUpTheYear) {
  // Choosing the present headquarters must not use up the move.
  move_headquarters(state, 0);
  EXPECT_FALSE(state.siedziba_zmiana);

  const int quality = state.maks_quality;
  move_headquarters(state, 9);
  EXPECT_TRUE(state.siedziba_zmiana);
  EXPECT_EQ(state.fixed_cost, 150'000);
  EXPECT_EQ(state.maks_quality, quality + 45);
  EXPECT_EQ(messages_of(kBoardMessage).back()->name, "Alfa :  Nowa siedziba");
}

TEST_F(Finances, SalesSumsPassThirtyTwoBitsAndTheAverageRoundsDown) {
  Table<Game> games;
  // An empty table must give 0 rather than divide by zero.
  EXPECT_EQ(totals_of(games).average_quality, 0);
  for (const int quality : {100, 151}) {
    add(games, state.create(Game{.quality = quality,
                                 .production_costs = 30,
                                 .marketing_cost = 5,
                                 .sold = 1'500'000'000,
                                 .income = 2'000'000'000}));
  }
  const SalesTotals totals = totals_of(games);
  // 251 / 2 is cut to 125. Copies sold pass the 2,147,483,647 that a 32-bit int can hold, and the
  // profit is 4,000,000,000 less twice 35.
  EXPECT_EQ(totals.average_quality, 125);
  EXPECT_EQ(totals.sold, 3'000'000'000);
  EXPECT_EQ(totals.profit(), 3'999'999'930);
}

}  // namespace
}  // namespace company
