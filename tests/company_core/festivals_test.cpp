/*
 * Checks the festivals, from the choice of winners to the prizes, and the yearly sales report. The
 * fixture empties the table of published games, so rivals' titles can't win or use up scripted
 * draws. winners_of holds one festival and turns the winning ids back into names, in the order of
 * the award categories. The tests then read the prizes from the shared state: fans, research,
 * sales potential and the run of wins.
 */
#include "company_core/rules/festivals.h"

#include <gmock/gmock.h>

#include "company_core/rules/year_reports.h"
#include "support/company_fixture.h"

namespace company {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

// Only the games that a test adds take part.
class Festivals : public support::CompanyFixture {
 protected:
  Festivals() { state.games_publish.clear(); }

  std::vector<std::string> winners_of(int festival) {
    state.actual_year = 2016;
    state.last_festival = festival;
    festival_finish(game);
    std::vector<std::string> names;
    // Reads holding 0, so a test can use this helper once for each festival.
    for (const auto& award : state.festival.nth(festival)->year.at(0).awards) {
      names.push_back(state.games_publish.at(award->id_game_win)->name);
    }
    return names;
  }
};

TEST_F(Festivals, EachCategoryDrawsFromItsOwnGamesAndPlaces) {
  std::vector<std::shared_ptr<Game>> games;
  for (int place = 1; place <= 11; ++place) games.push_back(add_published_game(200 - place, std::to_string(place)));
  games[6]->type_game = games[7]->type_game = kRpg;
  // Titles 7 and 8 now tie at quality 193. The draw of 1 in the second category must still give 7,
  // the earlier of the two.
  games[7]->quality = games[6]->quality;
  games[8]->pegi = 5;
  games[9]->platforms_array = {kMobile, kPs3};
  games[10]->platforms_array = {kXbox360, kXboxOne};
  state.technology.clear();

  random.script({3, 1, 1, 2, 3, 1});
  EXPECT_THAT(winners_of(0), ElementsAre("3", "7", "1", "2", "3", "1"));
  random.script({99, 99, 99, 0, 99, 0});
  EXPECT_THAT(winners_of(1), ElementsAre("3", "1", "9", "5", "10", "1"));
  random.script({1, 2, 2, 1, 2, 1});
  EXPECT_THAT(winners_of(2), ElementsAre("1", "10", "11", "11", "2", "1"));
  // Title 1 took the last category at all three festivals, and each of those wins lengthens the
  // run by one.
  EXPECT_EQ(state.best_game_3_festival, 3);
}

TEST_F(Festivals, TheOnlyEntryTakesEveryPrize) {
  const auto title = add_published_game();
  // Kept beforehand, because the prizes raise the potential of this same game.
  const int potential = title->potential_sold;
  winners_of(1);

  EXPECT_EQ(title->time_to_end_sale, 4 + 10);
  EXPECT_EQ(title->potential_sold, potential + 550);
  EXPECT_EQ(state.fans, 50'000);
  EXPECT_EQ(state.technology_level, 2);
  EXPECT_EQ(state.technology_temp.size(), 1);
  EXPECT_EQ(state.wins_in_festival, 6);
  EXPECT_EQ(messages_of(kAwardMessage).size(), 6);
}

TEST_F(Festivals, ARivalsWinEndsThePlayersRunAndBringsThePlayerNothing) {
  add_published_game()->my_game = false;
  state.best_game_3_festival = 2;
  winners_of(0);

  EXPECT_EQ(state.best_game_3_festival, 0);
  EXPECT_EQ(state.fans, 0);
  EXPECT_EQ(state.technology_level, 1);
  // The catalogue is still whole, so no research was given away.
  EXPECT_EQ(state.technology.size(), 149);
}

TEST_F(Festivals, AYearWithoutGamesIsSkippedButTheRotationGoesOn) {
  festival_finish(game);
  // The first festival due is the one at position 1. The turn passes to position 2 even though
  // nothing was held or shown.
  EXPECT_TRUE(state.festival.nth(1)->year.empty());
  EXPECT_FALSE(game.requests.Awards_controller_initialize.create);
  EXPECT_EQ(state.last_festival, 2);
}

TEST_F(Festivals, TheThirdYearsReportCoversTheTwoYearsBefore) {
  for (const int year : {2015, 2016, 2017, 2018}) {
    const auto title = add_published_game(100, std::to_string(year));
    title->release_date = year;
    // Using the year as the number of copies makes the total tell which games were counted: 4,033
    // is 2,016 + 2,017, without 2015 and 2018.
    title->sold = year;
  }
  state.actual_year = 2018;
  for (int year = 0; year < 3; ++year) advance_five_year_cycle(game);

  EXPECT_THAT(messages_of(kSalesReportMessage).at(0)->message_text,
              EndsWith("egzemplarzy: 4,033\n\nZysk: 0 $\n\nW ostanich kilku latach wydałeś tylko dwie gry.\n\n"
                       "1.  2017  (2,017)\n\n2.  2016 (PC  )   (2,016)\n\n"));
}

}  // namespace
}  // namespace company
