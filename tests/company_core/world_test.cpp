/*
 * Checks what a new game consists of: the generated companies, staff, loans and technologies, the
 * ids they get, and what a new start must clear from the game before. The fixture has already
 * started a free game for the company Alfa; tests that need a campaign first call CreateKampania,
 * which fills game.kampanie, and then start_campaign. The exact counts and ids depend on the order
 * in which the world is made, so a change in that order shows here.
 */
#include <gmock/gmock.h>

#include "company_core/rules/research.h"
#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using NewCompanyGame = support::CompanyFixture;

TEST_F(NewCompanyGame, GeneratesTheWholeWorldAroundThePlayer) {
  EXPECT_EQ(state.company.nth(0)->id, 30);
  EXPECT_EQ(state.money, 1'400'000);
  EXPECT_EQ(state.money_start, 1'400'000);
  EXPECT_EQ(state.fixed_cost, 2'000);
  EXPECT_EQ(state.maks_quality, 90);
  // Genres 0, 9, 11 and 12 are open from the start; the others are locked at 0.
  EXPECT_THAT(state.typeGame, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0));
  EXPECT_THAT(state.message.nth(0)->message_text, EndsWith("Nazwa firmy:  Alfa\n\nKapitał początkowy:  1,400,000 $"));
  EXPECT_THAT((std::array{state.free_employers.size(), state.credit.size(), state.company.size(),
                          state.technology.size(), state.games_publish.size(), state.games_produce.size()}),
              ElementsAre(255, 27, 23, 149, 6, 0));

  // The last of the 23 companies.
  const Company& leader = *state.company.nth(22);
  EXPECT_EQ(leader.Teams.size(), 3);
  EXPECT_EQ(leader.Brand.nth(2)->quality, 6);
  EXPECT_TRUE(leader.Brand.nth(3)->licensed());
  // Sales and income are derived, not drawn separately: three times the square of the potential
  // for a game, and seven per copy sold for the year's income.
  EXPECT_EQ(leader.games.at(0)->sold, 3 * leader.games[0]->potential_sold * leader.games[0]->potential_sold);
  EXPECT_EQ(leader.Year.nth(0)->income_from_sales, 7 * total_sold(leader.games));
}

TEST_F(NewCompanyGame, NumbersItsRecordsInTheOrderTheyAreMade) {
  // The player's company, the welcome message, the free game's settings, then the world from its first candidate.
  const auto ids = [this] {
    return std::array{state.my_company().id, state.message.nth(0)->id, state.GameType.id,
                      state.free_employers.nth(0)->id};
  };
  EXPECT_THAT(ids(), ElementsAre(30, 31, 32, 33)) << "a free game";

  // The campaign's settings bring their own id, so they use none of the new numbers. The first
  // candidate moves up from 33 to 32.
  CreateKampania(game);
  const int campaign = game.kampanie.nth(0)->id;
  start_campaign(game, *game.kampanie.nth(0));
  EXPECT_THAT(ids(), ElementsAre(30, 31, campaign, 32)) << "a campaign keeps the id that the start scene gave it";
}

TEST_F(NewCompanyGame, NumbersTheFirstCampaignsOfTheProcessFromTen) {
  // A separate game, because the fixture's own has already started one. Campaigns count from 10
  // and records from 30.
  company::CompanyGame fresh{platform.services};
  CreateKampania(fresh);
  EXPECT_THAT((std::array{fresh.kampanie.nth_id(0), fresh.kampanie.nth_id(1)}), ElementsAre(10, 11));

  start_campaign(fresh, *fresh.kampanie.nth(0));
  EXPECT_THAT((std::array{fresh.state.GameType.id, fresh.state.my_company().id}), ElementsAre(10, 30))
      << "a new game numbers its own records from 30";
}

TEST_F(NewCompanyGame, OffersResearchTierByTier) {
  // Sets the company level and counts the technologies on offer in each of the five areas. Level
  // 10 offers 29 + 35 + 30 + 28 + 27 = 149, the whole technology table, while level 1 offers 18.
  const auto offered = [this](int level) {
    state.company_level = level;
    std::vector<int> sizes;
    for (int area = 0; area < 5; ++area) sizes.push_back(technologies_on_offer(state, area).size());
    return sizes;
  };
  EXPECT_THAT(offered(1), ElementsAre(4, 3, 3, 4, 4));
  EXPECT_THAT(offered(10), ElementsAre(29, 35, 30, 28, 27));
}

TEST_F(NewCompanyGame, KeepsNothingOfTheGameBefore) {
  // Leaves traces in several places: a published game, a year of messages and awards, a drawn
  // number and an open view. Each of them must be back at its starting value below.
  add_published_game();
  play_rounds(12);
  state.random = 55;
  state.t_view_temp = "Teams";

  CreateKampania(game);
  start_campaign(game, *game.kampanie.nth(1));

  EXPECT_EQ(state.my_company().name, "FN SPORTS");
  EXPECT_EQ(state.difficulty, 4);
  EXPECT_EQ(state.round, 1);
  EXPECT_EQ(state.message.size(), 1);
  EXPECT_EQ(state.random, 0);
  EXPECT_EQ(state.newest_game, nullptr);
  EXPECT_EQ(state.t_view_temp, "Message");
  EXPECT_FALSE(game.requests.Awards_controller_initialize.create);
}

TEST_F(NewCompanyGame, UnlocksTheSecondCampaignWhenAllThreeGoalsAreReached) {
  // Plays a round, because goals are checked as rounds pass, then builds the campaign list again,
  // as the second campaign's lock is read from there.
  const auto unlocked_after_a_round = [this] {
    play_rounds();
    CreateKampania(game);
    return game.kampanie.nth(1)->odblock;
  };
  EXPECT_FALSE(unlocked_after_a_round()) << "a free game has no goals";

  start_campaign(game, *game.kampanie.nth(0));
  state.money = 40'000'000;
  state.fans = 1'000'000;
  // Capital and fans are exactly at their goals and the department is one level short, so two
  // goals out of three must not unlock anything.
  state.projekt_level = 9;
  EXPECT_FALSE(unlocked_after_a_round());
  EXPECT_EQ(state.GameType.wymagania_to_text(state, game.numbers),
            "Kapitał: 40,000,000 $ / 40,000,000 $\n\nFani: 1,000,000 / 1,000,000\n\nDział projektowania: 9 / 10\n\n");
  state.projekt_level = 10;
  EXPECT_TRUE(unlocked_after_a_round());
}

}  // namespace
}  // namespace company
