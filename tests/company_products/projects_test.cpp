/*
 * Checks a project from its plan to its release: advert classes, the arrows that choose genre and
 * team, what is paid when, and how publishing changes quality, potential and experience. Work
 * starts in create_game or the fixture's add_project and ends in publish_project, with
 * give_more_time and change_price acting before and after it. Draws are scripted where a rule is
 * random, so each figure can be worked out by hand.
 */
#include "company_products/rules/projects.h"

#include <gmock/gmock.h>

#include "company_products/rules/brands.h"
#include "company_products/rules/project_plan.h"
#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

using ProjectPlanning = support::CompanyFixture;
using Publishing = support::CompanyFixture;

// The bounds move with the company level, so the same spend can fall into another class: 21,000 is
// class 0 at level 5, but class 3 for the level 2 company further down. At level 6 even 90,000,000
// gets no higher than class 4.
TEST(AdvertClass, RisesWithTheSpendAtTheBoundsOfTheCompanyLevel) {
  struct Case {
    int level;
    Money spend;
    int expected;
  };
  for (const auto [level, spend, expected] :
       {Case{1, 999, 0}, Case{1, 1'000, 1}, Case{5, 21'000, 0}, Case{5, 35'000, 1}, Case{6, 90'000'000, 4},
        Case{7, 2'964'999, 5}, Case{7, 2'965'000, 6}, Case{10, 15'964'999, 5}}) {
    EXPECT_EQ(reklama(level, spend), expected) << "level " << level << ", spend " << spend;
  }
}

TEST_F(ProjectPlanning, TheArrowsPassOverLockedGenresAndBusyTeams) {
  // A new game has genres 0, 9, 11 and 12 open. Forward from 12 leads round to 0, but back from 0
  // stays at 0.
  EXPECT_EQ(next_type_game(state, kSports), 9);
  EXPECT_EQ(next_type_game(state, 12), 0);
  EXPECT_EQ(back_type_game(state, 11), 9);
  EXPECT_EQ(back_type_game(state, 0), 0);

  // Teams 1 and 3 are free. Forward from 3 goes round to 1, while back from 1, the first free
  // team, stays there.
  for (const bool free : {false, true, false, true}) add_team()->free = free;
  EXPECT_EQ(next_free_team(state, 1), 3);
  EXPECT_EQ(next_free_team(state, 3), 1);
  EXPECT_EQ(previous_free_team(state, 3), 1);
  EXPECT_EQ(previous_free_team(state, 1), 1);
}

TEST_F(ProjectPlanning, AdvertAndPlatformsArePaidAtOnceEvenOnCreditAndStayOutOfTheAccounts) {
  const auto team = add_team();
  state.company_level = 2;
  state.money = 500;
  select_agency(state, state.reklama.nth_id(0));
  create_game(game, {.title = "Kometa",
                     .brand_id = add_brand()->id,
                     .temp_platforms = {kPs4, kMobile, kPc},
                     .time_set_production = 12,
                     .reklama_slider = largest_spend(state)});

  // The cost is 21,000 for the advert and 30,000 for three platforms, which leaves the company at
  // -50,500. Planning must go through below zero, and neither sum may appear in other_cost or
  // production_costs.
  const Game& project = *state.my_games.nth(0);
  EXPECT_EQ(state.money, 500 - 21'000 - 30'000);
  EXPECT_EQ(state.other_cost, 0);
  EXPECT_EQ(project.marketing_cost, 21'000);
  EXPECT_EQ(project.production_costs, 0);
  EXPECT_EQ(project.reklama_choice, 3);
  EXPECT_FALSE(team->free);
  EXPECT_THAT(messages_of(kProductionMessage).back()->message_text,
              HasSubstr("Beta testy rozpoczną się: Wrzesień  2015"));
}

TEST_F(Publishing, TheQualitySwingComesAfterThePotentialAndSparesMiddleLevels) {
  for (const auto& [level, swing] : {std::pair{2, 44}, {3, 0}, {7, 0}, {8, -30}}) {
    SCOPED_TRACE(level);
    state.company_level = level;
    const auto project = add_project();
    project->quality = 100;
    const Money before = state.money;
    // Scripts the draw where a swing is due, so quality becomes 144 at level 2 and 70 at level 8.
    // Levels 3 and 7 get no script and must stay at 100.
    if (swing != 0) random.script({swing});
    publish_project(game, project);

    EXPECT_EQ(project->quality, 100 + swing);
    // The same at all four levels, so the potential must be worked out from quality 100, before
    // the swing.
    EXPECT_EQ(project->potential_sold, 138);
    EXPECT_EQ(before - state.money, level * 50'000);
    EXPECT_EQ(project->production_costs, level * 50'000);
  }
  // The four releases cost (2 + 3 + 7 + 8) times 50,000.
  EXPECT_EQ(state.other_cost, 1'000'000);
}

TEST_F(Publishing, GenreExperienceStopsAtTen) {
  // The first release takes the genre from 9 to 10 with a message; the second changes nothing and
  // must stay silent.
  state.typeGame.at(12) = 9;
  publish_project(game, add_project());
  publish_project(game, add_project());
  EXPECT_EQ(state.typeGame.at(12), 10);
  EXPECT_EQ(messages_of(kGenreLevelMessage).size(), 1U);
}

TEST_F(Publishing, AProjectThatOutlivesItsLicenceStillJoinsItsBrandAndLicence) {
  const auto licence = state.license.nth(0);
  buy_license(state, *licence);
  // The project takes as long as the licence lasts, 24 rounds, so the brand has expired by the
  // time of release. Publishing has to look among the expired brands too.
  const auto project = add_project(24);
  play_rounds(24);
  ASSERT_FALSE(state.my_brands.contains(licence->id));

  publish_project(game, project);
  EXPECT_THAT(state.my_brands_expired.at(licence->id)->titles, Contains(project));
  EXPECT_THAT(licence->titles, Contains(project));
}

TEST_F(Publishing, ChangingThePriceDoesNotRepeatThePenaltyForManyPlatforms) {
  // Level 3 has no quality swing, so the fall from 200 to 160 is due to the five platforms alone.
  // Two price changes follow, and a penalty applied again would push quality below 160 and distort
  // the difference in potential.
  state.company_level = 3;
  const auto title = add_project();
  title->platforms_array = {5, 4, 3, 2, 1};
  title->quality = 200;
  publish_project(game, title);
  change_price(state, *title, 0);
  const int cheapest = title->potential_sold;
  change_price(state, *title, 4);

  EXPECT_EQ(title->quality, 160);
  EXPECT_EQ(cheapest - title->potential_sold, 175);
}

TEST_F(Publishing, ExtraTimeIsChargedAndRememberedAndPostponesTheTests) {
  const auto project = add_project(4);
  project->quality = 60;
  state.random = 1;
  EXPECT_EQ(tester(state, *project), "2 / 10");

  give_more_time(state, *project);
  EXPECT_TRUE(project->add_time);
  EXPECT_FALSE(project->add_time2);
  give_more_time(state, *project);
  EXPECT_TRUE(project->add_time2);
  // The two extensions together add 6 rounds to the 4 that were left. With 10 to go, the testers
  // refuse to give a mark, though they gave 2 / 10 before.
  EXPECT_EQ(project->time_to_publish, 10);
  EXPECT_EQ(project->production_costs, 140'000);
  EXPECT_EQ(tester(state, *project), "Za wcześnie na testy");
}

}  // namespace
}  // namespace company
