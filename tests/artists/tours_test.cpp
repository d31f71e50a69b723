/*
 * Covers concert tours from choosing an album to the final summary. TourAlbums moves a cursor over
 * the albums, tour_refusal judges the chosen one, draw_concerts fills state.Tours and start_tour
 * takes the budget. After that, TourAction is called once a month until the tour is over. The
 * fixture sets round 20 and level 4, and scripted random draws make the results exact.
 */
#include "artists/rules/tours.h"

#include <gmock/gmock.h>

#include "artists/screens/tour_planner.h"
#include "artists/screens/tour_progress.h"
#include "support/frames.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using testing::HasSubstr;

class Touring : public support::LabelFixture {
 protected:
  Touring() {
    wytwornia.level = 4;
    state.tura = 20;
  }

  engine::Scene scene;
  engine::Panel container{nullptr, "container"};
};

TEST_F(Touring, TheCursorStaysOnALoneAlbum) {
  const PlytaPtr album = add_album(5);
  TourAlbums albums(game);
  EXPECT_EQ(albums.chosen(), album);
  albums.older();
  EXPECT_EQ(albums.chosen(), album);
  albums.newer();
  EXPECT_EQ(albums.chosen(), album);
}

// An album of round 5 is passed over here, although the test above accepts it when it stands
// alone. The decade shifts the starting point from the album of round 12 to that of round 18.
TEST_F(Touring, TheCursorSkipsEarlyAndUnreleasedAlbums) {
  add_album(5);
  const PlytaPtr second = add_album(12);
  const PlytaPtr third = add_album(18);
  EXPECT_EQ(TourAlbums(game).chosen(), second);
  state.decade = kCampaign1990s;
  EXPECT_EQ(TourAlbums(game).chosen(), third);

  add_album(0);
  TourAlbums albums(game);
  // The album added with 0 is not out yet, so the cursor cannot move on to it. The second step
  // back likewise stops at round 12 and does not reach round 5.
  albums.newer();
  EXPECT_EQ(albums.chosen(), third);
  albums.older();
  albums.older();
  EXPECT_EQ(albums.chosen(), second);
}

TEST_F(Touring, ThePlannerDoesNotOpenWithoutAnAlbum) {
  scene.add<NewTour>(container, game, container);
  game.requests.NewTour.create = true;
  support::run_for(scene, 0);
  EXPECT_FALSE(container.shown());
  EXPECT_TRUE(game.requests.InfoPanel.create);
}

TEST_F(Touring, NeedsARecentAlbumAndAFreePerformer) {
  // In round 20 an album of round 9 is one round too old, while round 10 is still accepted.
  EXPECT_THAT(tour_refusal(game, *add_album(9)), HasSubstr("last 10 rounds"));
  const PlytaPtr album = add_album(10);
  EXPECT_EQ(tour_refusal(game, *album), "");
  album->wykonawca->avaible_newcd = false;
  EXPECT_THAT(tour_refusal(game, *album), HasSubstr("currently recording"));
}

TEST_F(Touring, LivePotentialsAreDrawnOnceAndFavourLiveArtists) {
  Plyta& album = *add_album();
  album.wykonawca->spec = album.producent->spec = kSpecLive;
  random.script({3, 99, 0, 99, 99, 99});
  ensure_live_potentials(game, album);
  // The second call must leave the potentials as they are, so the figures below come from the
  // first call alone.
  ensure_live_potentials(game, album);
  EXPECT_THAT(live_potentials(album), testing::ElementsAre(54, 35, 54, 44, 64));
}

TEST_F(Touring, FestivalsNeedAStrongBranchAndAStandingInAmerica) {
  const struct {
    int region, branch, t1, festivals;
  } cases[] = {{kEurope, 5, 90, 0}, {kEurope, 6, 50, 0},    {kEurope, 6, 90, 3},   {kAmerica, 8, 81, 3},
               {kAsia, 9, 81, 3},   {kAsia, 4, 81, 0},      {kAfrica, 10, 51, 1},  {kAfrica, 7, 71, 2},
               {kAfrica, 8, 81, 3}, {kAustralia, 6, 80, 1}, {kAustralia, 6, 81, 2}};
  Plyta& album = *add_album();
  album.t2 = 90;
  // Each case draws a full plan that replaces the one before, so the size stays at 8. In Africa
  // the festivals rise with t1, from one at 51 to two at 71 and three at 81, while a weak branch
  // gets none, as Asia shows with 4.
  for (const auto& each : cases) {
    wytwornia.world.at(static_cast<std::size_t>(each.region)).star = each.branch;
    album.t1 = each.t1;
    // The last entry of every range, and a month of its own for each festival.
    random = engine::Random(1);
    // Set after the generator is replaced, so no leftover draws of the previous case come first.
    random.script({99, 99, 99, 99, 99, 99, 99, 99, 99, 0, 0, 99, 1, 0, 99, 2, 0});
    draw_concerts(game, album, each.region);
    ASSERT_EQ(state.Tours.size(), 8U);
    EXPECT_EQ(std::ranges::count(state.Tours, true, &Tour::festival), each.festivals) << each.region << " " << each.t1;
    // The eight concerts take the rounds after the current one, 20, from 21 to 28.
    EXPECT_EQ(state.Tours.front().round, 21);
    EXPECT_EQ(state.Tours.back().round, 28);
    for (const Tour& concert : state.Tours) EXPECT_GT(concert.capicity, 0);
  }
}

TEST_F(Touring, BetterBranchesPlayLargerHalls) {
  const Plyta& album = *add_album();
  // With the same scripted draw, the index falls from 24 at three stars to 2 at nine. Neighbouring
  // stars may share a hall, as 4 and 5 do.
  const std::pair<int, int> first_hall_by_star[] = {{3, 24}, {4, 9}, {5, 9}, {6, 7}, {7, 7}, {8, 4}, {9, 2}};
  for (const auto& [star, hall] : first_hall_by_star) {
    wytwornia.world[kAmerica].star = star;
    random.script({99});
    draw_concerts(game, album, kAmerica);
    EXPECT_EQ(state.Tours.front().name, game.texts().line("AmericaHalls", 2 * hall));
  }
}

TEST(TourBudget, GivesOneToTenStars) {
  // These results fit whole steps of 200,000, held between 1 and 10: 399,999 is still one step,
  // 1,999,999 is nine, and 100,000 is raised to 1.
  const std::pair<Money, int> cases[] = {{100'000, 1}, {399'999, 1}, {400'000, 2}, {1'999'999, 9}, {20'000'000, 10}};
  for (const auto& [budget, stars] : cases) EXPECT_EQ(tour_budget_stars(budget, 4), stars);
}

TEST_F(Touring, PaysForEightMonthsThenFreesThePerformer) {
  const PlytaPtr album = add_album(15);
  album->quality = 80;
  album->temp1 = 34;
  wytwornia.cash = 0;
  draw_concerts(game, *album, kAfrica);
  start_tour(game, album, kAfrica, 2'000'000);
  EXPECT_EQ(state.Tour.star, 5);
  auto& panel = scene.add<TourSetInfoPanel>(container, game, container);

  // The first two months bring nothing, and months 3 to 10 pay. TourAction returns true just once,
  // in the tenth month, and the round has to advance along with each call.
  for (int month = 1; month <= 10; ++month, ++state.tura) {
    if (month >= 3) random.script({month % 2 == 0 ? 0 : 9'999'999});
    EXPECT_EQ(TourAction(game), month == 10);
    EXPECT_EQ(state.Tour.income > 0, month >= 3);
  }
  // Four even and four odd months give 6,719,996 in all. The month's income holds that sum, while
  // the cash is lower by the budget of 2,000,000.
  constexpr Money kEarned = 4 * (280'000 + 1'399'999);
  EXPECT_EQ(wytwornia.cash, kEarned - 2'000'000);
  EXPECT_EQ(game.month.income, kEarned);
  EXPECT_FALSE(album->wykonawca->avaible_newcd);
  support::run_for(scene, 0);
  EXPECT_EQ(panel.ConcertName.get(), "TOUR SUMMARY");

  // The performer is still held while the summary shows. Only this further call ends the tour,
  // frees him and leaves a tour score of 5.
  EXPECT_FALSE(TourAction(game));
  EXPECT_FALSE(state.Tour.use);
  EXPECT_TRUE(album->wykonawca->avaible_newcd);
  EXPECT_EQ(wytwornia.ScoreTours, 5);
}

}  // namespace
}  // namespace label
