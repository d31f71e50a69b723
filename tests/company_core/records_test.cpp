/*
 * Checks the figures that the company's records work out for themselves: ratings, sales potential,
 * team verdicts, progress, team costs and loan instalments. Most tests change one field of a
 * record, call its method and compare the result on both sides of a bound. The records read the
 * shared state for brands, the quality ceiling and the current round, so the fixture sets that up
 * first.
 */
#include <gmock/gmock.h>

#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::StartsWith;
using CompanyRecords = support::CompanyFixture;

TEST(GameRating, StepsInHalfPointsWithTwoSpellings) {
  const struct {
    int quality;
    const char* wide;
    const char* narrow;
  } cases[] = {{-5, "0   /   10", "0   /   10"}, {10, "0   /   10", "0   /   10"}, {11, "0.5  /  10", "0.5 / 10"},
               {26, "1  /  10", "1 / 10"},       {200, "6  /  10", "6 / 10"},      {290, "9.5  /  10", "9.5 / 10"},
               {291, "10   /   10", "10 / 10"}};
  for (const auto& each : cases) {
    EXPECT_EQ(quality_to_rating(each.quality), each.wide);
    EXPECT_EQ(quality_to_rating2(each.quality), each.narrow);
  }
}

TEST_F(CompanyRecords, SalesPotentialIsHalvedForAPoorGameAndCountsAnExpiredBrand) {
  const auto title = add_project();
  const auto potential_at = [&](int quality) {
    title->quality = quality;
    title->set_potential_sold(state);
    return title->potential_sold;
  };
  EXPECT_EQ(potential_at(39), 37);  // 110, less an eighth and 24 for the difficulty, halved
  EXPECT_EQ(potential_at(40), 75);

  // The brand has to be copied over before the table is cleared, since nth(0) reads it from there.
  add(state.my_brands_expired, state.my_brands.nth(0));
  state.my_brands.clear();
  EXPECT_EQ(potential_at(40), 75);
}

TEST_F(CompanyRecords, FivePlatformsCostQualityOnlyOnce) {
  const auto title = add_project();
  title->quality = 100;
  // The fifth place is left at zero, which get_platforms doesn't list.
  title->platforms_array = {kPs4, kPc, kMobile, kPs3};
  title->set_potential_sold(state);
  EXPECT_EQ(title->quality, 100);
  EXPECT_EQ(title->get_platforms(), "PS4  ,  PC  ,  MOBILE  ,  PS3  ");

  title->platforms_array[4] = kXbox360;
  title->set_potential_sold(state);
  EXPECT_EQ(title->potential_sold, 191) << "worked out from the quality before the loss";
  title->set_potential_sold(state);
  // Quality fell from 100 to 60 in the first call with five platforms, and the second call leaves
  // it there.
  EXPECT_EQ(title->quality, 60);
}

TEST_F(CompanyRecords, TheTeamHasAVerdictForEveryGap) {
  const struct {
    int extensions;
    int gap;
    const char* opening;
  } cases[] = {{0, -9, "Zdecydowanie"}, {0, 20, "Zdecydowanie"},        {0, 21, "W tym momencie"},
               {0, 300, "Jakość gry"},  {1, 11, "Podczas dodatkowego"}, {1, 69, "Ulepszyliśmy"},
               {1, 70, "Kilka błędów"}, {2, 11, "Korzystając"},         {2, 60, "Opierając"}};
  // The gap is the ceiling minus the quality, so -9 means a game already above the ceiling.
  for (const auto& each : cases) {
    const Game project{
        .add_time = each.extensions > 0, .add_time2 = each.extensions > 1, .quality = state.maks_quality - each.gap};
    EXPECT_THAT(project.more_time_check(state), StartsWith(each.opening)) << each.extensions << ", " << each.gap;
  }
}

TEST_F(CompanyRecords, CompletionIsTheShareOfTimeSpent) {
  // A late start shows that progress counts from the project's own beginning; one month of 24 is
  // then 4.2%.
  state.round = 100;
  const auto project = add_project(24);
  EXPECT_EQ(game.ukonczono(*project), "0.0%");
  play_rounds();
  EXPECT_EQ(game.ukonczono(*project), "4.2%");
}

TEST_F(CompanyRecords, SpecialistsCostNoUpkeepAndBonusesOnlyAddStars) {
  const auto team = add_team();
  EXPECT_EQ(team->koszt(), 2'000);
  EXPECT_EQ(team->best_employer(), "N/A");

  seat(*team, kProgrammerSlot, add_employee(kProgrammer, 3, 4, 3'000));
  seat(*team, kFirstSpecialistSlot, add_employee(kSpecialist, 3, 1, 500));
  // Salaries of 3,500 plus upkeep of 6,000: 2,000 for the empty team and 4,000 for the
  // programmer's seat.
  EXPECT_EQ(team->koszt(), 9'500);
  EXPECT_EQ(team->koszt_zespolow(), 6'000);
  EXPECT_EQ(team->best_employer(), team->members[kProgrammerSlot]->name);

  team->skill_add = 24;
  EXPECT_EQ(team->umiejetnosci_to_star(), 6);
  team->skill_add = 25;
  EXPECT_EQ(team->umiejetnosci_to_star(), 7);
  EXPECT_EQ(team->games_work(), 5);
}

TEST(Instalments, RoundHalvesToTheEvenNeighbour) {
  EXPECT_EQ((Credit{.max_ilosc = 20, .oprocentowanie = 10, .ilosc_rat = 12}).rata_count(), 9'167);
  // The sum comes in units of 5,000: 40,000 with 5% is 42,000, and a 32nd of that is 1,312.5,
  // which goes down to the even 1,312. Below, 1,137.5 goes up to 1,138.
  EXPECT_EQ((Credit{.max_ilosc = 8, .oprocentowanie = 5, .ilosc_rat = 32}).rata_count(), 1'312);
  EXPECT_EQ((Credit{.max_ilosc = 7, .oprocentowanie = 4, .ilosc_rat = 32}).rata_count(), 1'138);
}

}  // namespace
}  // namespace company
