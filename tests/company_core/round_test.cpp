/*
 * Plays months of the game and checks what a round does to money, accounts, projects, sales,
 * loans, licences, festivals and achievements. The game starts in February 2015, so the eleventh
 * round reaches January 2016, when the yearly reports and the first festival fall due. play_rounds
 * returns the summary of its last round, while lasting effects are read from the shared state. The
 * messages are compared in order, because they show the sequence of steps within a round. Some
 * rules are also called directly, without the rest of the round.
 */
#include <gmock/gmock.h>

#include "company_core/rules/brand_progress.h"
#include "company_core/rules/sales.h"
#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

class CompanyRound : public support::CompanyFixture {
 protected:
  std::shared_ptr<Credit> take_loan(int months_left) {
    // Takes the first offer left, so repeated calls give different loans. The offer is removed
    // before it is added to the player's loans.
    const auto loan = state.credit.nth(0);
    state.credit.remove(loan->id);
    // Whole instalments, so the debt reaches exactly 0 with the last one.
    loan->pozyczono = loan->pozostalo = loan->rata_count() * months_left;
    loan->time_to_end_repayment = months_left;
    add(state.my_credit, loan);
    return loan;
  }

  std::vector<std::string> headers() const {
    std::vector<std::string> found;
    for (const auto& message : state.message.values()) found.push_back(message->name);
    // Needs at least one message, so this must not be called after the table has been cleared.
    found.erase(found.begin());  // the welcome
    return found;
  }
};

TEST_F(CompanyRound, ChargesSalariesAndLoansButOnlyBooksFixedAndOtherCosts) {
  add_employee(kProgrammer, 1, 1, 3'000);
  add_team();
  take_loan(24);
  state.other_cost = 500;
  state.other_income = 70;

  const RoundSummary month = play_rounds();

  // The 5,000 is the salary of 3,000 and the team's 2,000. Fixed costs of 2,000 and other costs of
  // 500 lower only the reported profit.
  EXPECT_EQ(state.money, 1'400'000 - 5'000 - 1'104);
  EXPECT_EQ(month.profit(), -(5'000 + 1'104 + 2'000 + 500));
  // The other income of 70 enters the year's accounts but not the month's profit.
  EXPECT_EQ(state.year.nth(0)->profit_count(), month.profit() + 70);
  // Other costs and income are cleared once booked, so the second round doesn't count them again.
  EXPECT_EQ(play_rounds().other_cost, 0);
  EXPECT_EQ(state.year.nth(0)->income_other, 70);
}

TEST_F(CompanyRound, TheYearTurnReportsAndHoldsTheFirstFestival) {
  state.siedziba_zmiana = true;
  play_rounds(11);

  EXPECT_THAT(headers(), ElementsAre("Podsumowanie roku 2015", "Boxoffice 2015: Podsumowanie",
                                     "FESTIWAL - Gamescom Awards  (2016)"));
  // Ten months at 2,000. The eleventh month is booked to 2016, which is why the new year already
  // shows 2,000 of fixed costs.
  EXPECT_THAT(messages_of(kFinanceMessage).at(0)->message_text, HasSubstr("Wydatki: 20,000 $"));
  EXPECT_EQ(messages_of(kBoxOfficeMessage).size(), 1);
  // The newest year stands at position 0.
  EXPECT_EQ(state.year.nth(0)->name, 2016);
  EXPECT_EQ(state.year.nth(0)->fixed_costs, 2'000);
  EXPECT_FALSE(state.siedziba_zmiana);
  EXPECT_TRUE(game.requests.Awards_controller_initialize.create);
  EXPECT_EQ(state.temp6, state.festival.nth(1)->id);
}

TEST_F(CompanyRound, AnIdleGameRunsTo2050) {
  play_rounds(418);
  EXPECT_FALSE(state.ended());
  play_rounds();

  EXPECT_TRUE(state.ended());
  EXPECT_EQ(date_to_view(state.round), "Styczeń  2050");
  // Unchanged after 419 rounds, since fixed costs are booked without being charged and there are
  // no salaries or loans.
  EXPECT_EQ(state.money, 1'400'000);
  EXPECT_EQ(state.message.size(), 188);
  for (int position = 0; position < 3; ++position) {
    // The rotation starts at position 1 and also ends there after 34 full turns, which gives that
    // festival one holding more.
    EXPECT_EQ(state.festival.nth(position)->year.size(), position == 1 ? 35 : 34);
  }
  // No project has run past its date and been left unpublished.
  for (const auto& project : state.games_produce.values()) EXPECT_GT(project->time_to_publish, 0);
}

TEST_F(CompanyRound, AProjectReportsEachStageAndThenThatItIsReady) {
  const auto project = add_project(6);
  const RoundSummary month = play_rounds(7);

  // The final version is announced in the sixth month and again in the seventh, as the finished
  // project still waits for release.
  EXPECT_THAT(headers(),
              ElementsAre("Kometa:  Wersja alpha przekazana do działu testów",
                          "Kometa  (beta 0.2)  :  Wersja beta wydana!", "Kometa  (beta 0.3)  :  Informacja od zespołu",
                          "Kometa:  Wersja finalna (RTM)!", "Kometa:  Wersja finalna (RTM)!"));
  EXPECT_EQ(project->quality, 12);
  // Six months at 2,000; the seventh round adds no cost to a finished project.
  EXPECT_EQ(project->production_costs, 12'000);
  EXPECT_EQ(month.next_premiere, project);
}

TEST_F(CompanyRound, AnExtendedProjectSkipsTheBetaAndStopsImprovingAtTheCeiling) {
  const auto project = add_project(3);
  const auto designer = add_employee(kDesigner, 9, 9);
  seat(*state.my_teams.nth(0), kDesignerSlot, designer);
  project->add_time = true;
  // One below the ceiling of 90. The ceiling is checked before the month's gain is added, so one
  // round can carry the quality to 95 or 96, and the next then adds nothing.
  project->quality = 89;
  play_rounds(2);

  EXPECT_THAT(project->quality, ::testing::AnyOf(95, 96));
  EXPECT_THAT(headers(), ElementsAre("Kometa  (beta 0.1)  :  Informacja od zespołu"));
  EXPECT_EQ(messages_of(kTeamMemberMessage).at(0)->info_1, designer->name + " (Rdzeń)");
}

TEST_F(CompanyRound, SalesFollowThePotentialAndDoNotWrap) {
  // Rivals' games would use up the scripted draws.
  state.games_publish.clear();
  const auto title = add_published_game();
  title->potential_sold = 200;
  random.script({4, 8});
  EXPECT_EQ(games_publish_method(game).income, 700'000);
  EXPECT_EQ(state.fans, 2'000);

  title->potential_sold = 200'000;
  state.fans = 10'000'001;
  // The same draws as before, so only the potential and the number of fans differ.
  random.script({4, 8});
  // The copies are far past what 32 bits hold. The 5,000,000,000 new fans are a twentieth of them
  // and also need the wider type.
  EXPECT_EQ(games_publish_method(game).copies, 100'000'000'000);
  EXPECT_EQ(state.fans, 5'010'000'001);
  // The sum of both calls: 700,000 and 700,000,000,000.
  EXPECT_EQ(state.my_company().Year.nth(0)->income_from_sales, 700'000'700'000);
}

TEST_F(CompanyRound, AGameSellsForItsMonthsAndIsSummedUpARoundLater) {
  const auto older = add_published_game(30, "Stara");
  play_rounds();
  const auto newer = add_published_game(1, "Nowa");
  // The newest game comes first.
  EXPECT_THAT(play_rounds().games_on_sale, ElementsAre(newer, older));
  // The fourth round was the last month of sales for the older game, which is gone from the list
  // by the end of it.
  EXPECT_THAT(play_rounds(2).games_on_sale, ElementsAre(newer));
  EXPECT_EQ(headers().front(), "Stara:  Sprzedaż  -  Luty  2015");
  EXPECT_EQ(headers().back(), "Nowa:  Sprzedaż  -  Maj  2015");

  play_rounds();
  EXPECT_EQ(headers().back(), "Stara:   Podsumowanie sprzedaży");
  // Five rounds of the team's 2,000. The pointers still give the full income after a game has left
  // the market.
  EXPECT_EQ(state.money, 1'400'000 - 5 * 2'000 + older->income + newer->income);
}

TEST_F(CompanyRound, ANewGameMovesItsBrandBandByBand) {
  add_published_game();
  Brand& brand = *state.my_brands.nth(0);
  const struct {
    int from, progress, game_quality, to, messages;
  } cases[] = {{2, 30, 10, 3, 1},   {2, 30, 5, 2, 0}, {3, 0, 290, 3, 0}, {5, 0, 201, 7, 2}, {8, 550, 230, 9, 1},
               {8, 550, 220, 8, 0}, {9, 0, 70, 5, 2}, {9, 0, 149, 8, 1}, {10, 0, 10, 10, 0}};
  for (const auto& each : cases) {
    brand.quality = each.from;
    brand.quality_progress = each.progress;
    // Cleared so that the count covers this call alone. Quality and progress are set anew too, as
    // the call before changed them.
    state.message.clear();
    advance_brand(state, brand, each.game_quality);
    EXPECT_EQ(brand.quality, each.to) << each.from << " with " << each.game_quality;
    EXPECT_EQ(state.message.size(), each.messages) << each.from << " with " << each.game_quality;
  }
}

TEST_F(CompanyRound, LoansEndingTogetherAreAllChargedBeforeTheyAreReported) {
  const auto first = take_loan(1);
  take_loan(1);
  const auto running = take_loan(3);
  play_rounds();

  // All three instalments leave the account in the same round.
  EXPECT_EQ(state.money, 1'400'000 - 1'104 - 1'312 - 1'138);
  // A loan that has been repaid goes back among the offers, behind the others.
  EXPECT_EQ(state.credit.nth(24), first);
  const auto reports = messages_of(kLoanMessage);
  ASSERT_EQ(reports.size(), 2);
  // The running loan shows 2,276, two instalments of 1,138, so it was charged before this report
  // was written. The second loan that ended isn't listed as outstanding.
  EXPECT_EQ(reports[0]->message_text, "Spłaciłeś 1,104$ pożyczone od banku\n\nNajbliższe pożyczki do spłaty: \n\n1. " +
                                          running->name + " (2,276 $)  Koniec spłaty: Maj  2015\n\n");
}

TEST_F(CompanyRound, AGameCanStillBeReleasedUnderALicenceThatHasEnded) {
  const auto licence = state.license.nth(5);
  const auto brand =
      std::make_shared<Brand>(Brand{.id = licence->id, .name = licence->name, .license_id = licence->id});
  // Added before the project is made, so that the project comes under this brand.
  add(state.my_brands, brand);
  add(state.my_company().Brand, brand);
  licence->time_to_end = 24;
  const auto project = add_project(24);

  play_rounds(22);
  EXPECT_TRUE(state.my_brands.contains(brand->id));
  // With 24 months set, the licence ends in the 23rd round, while the project is still unfinished.
  play_rounds();
  EXPECT_TRUE(state.my_brands.empty());
  EXPECT_TRUE(state.my_brands_expired.contains(brand->id));
  EXPECT_EQ(messages_of(kLicenseMessage).at(0)->name, "Boxing:  Koniec licencji");

  state.release(project);
  // my_brands is empty by now, so release has to find the brand outside that table.
  EXPECT_THAT(brand->titles, ElementsAre(project));
  EXPECT_EQ(licence->titles.back(), project);
}

TEST_F(CompanyRound, AchievementsAreStampedOnceAndTheLastOneIsShown) {
  const auto title = add_published_game();
  // Enough copies to meet several sales goals at once.
  title->sold = 900'000'000;
  state.first_game = true;
  play_rounds(11);

  std::vector<int> unlocked;
  for (int position = 0; position < kAchievementCount; ++position) {
    if (state.achivments.at(static_cast<std::size_t>(position)).finish) unlocked.push_back(position);
  }
  EXPECT_THAT(unlocked, ElementsAre(0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 15));
  EXPECT_EQ(state.achivments[7].name, game.texts().line("achivments", 7) + "  ( 2015 )");
  // The stamp is the year of unlocking: entry 7 came during 2015, and this one at the turn to
  // 2016.
  EXPECT_THAT(state.achivments[4].name, EndsWith("  ( 2016 )"));
  // The last one by time and not by position, otherwise this would be 15.
  EXPECT_EQ(state.temp7, 4);
  EXPECT_EQ(state.best_game_5_year, 1);
  play_rounds(12);
  // A further year without a new game of the player's ends the run.
  EXPECT_EQ(state.best_game_5_year, 0);
}

}  // namespace
}  // namespace company
