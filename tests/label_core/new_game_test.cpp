/*
 * Checks what start_new_game puts into a game: the artists, engineers and charts, the choices
 * passed in, and the clearing of the game before. The tests read the game that LabelFixture has
 * ready or start another one over it, so leftovers of an earlier start would show. Where values
 * are drawn at random, they check a rule or a range rather than exact figures.
 */
#include <algorithm>

#include "support/label_fixture.h"

namespace label {
namespace {

using NewGame = support::LabelFixture;

TEST_F(NewGame, EveryCampaignHasItsOwnWorld) {
  struct Case {
    int decade;
    int artists;
    int producers;
    int tasks;
  };
  for (const Case& each : {Case{0, 483, 136, 2}, Case{1, 313, 74, 3}, Case{2, 336, 74, 1}}) {
    // Uses the same game each time, so 313 artists after 483 also shows that the list is replaced,
    // not extended.
    start_new_game(game, {.decade = each.decade});
    const std::vector<ArtistPtr> artists = state.ARTIST.snapshot();
    EXPECT_EQ(state.ARTIST.size(), each.artists);
    EXPECT_EQ(std::ranges::count_if(artists, &Artist::producent), each.producers);
    EXPECT_EQ(std::ranges::count_if(state.TaskLevels, &TaskLevel::use), each.tasks);
    // Highest stars first, and the lower id first among equals.
    EXPECT_TRUE(std::ranges::is_sorted(artists, {}, [](const ArtistPtr& a) { return std::pair(-a->CA, a->id); }));
    EXPECT_EQ(state.Patronages.size(), 7);
    EXPECT_EQ(game.month.BoxOffice.size(), 31U);
    EXPECT_EQ(game.AchievementsList.size(), 41U);
  }
}

TEST_F(NewGame, APlaceInTheListDecidesTheStars) {
  const auto stars_of = [&](int entry) {
    const std::vector<ArtistPtr> artists = state.ARTIST.snapshot();
    const ArtistPtr first = *std::ranges::min_element(artists, {}, &Artist::id);
    const Artist& artist = *state.ARTIST.at(first->id + entry);
    EXPECT_EQ(artist.name, game.texts().line("Rap2018", 5 * entry));
    EXPECT_EQ(artist.city, game.texts().line("Rap2018", 5 * entry + 2));
    return artist.CA;
  };
  // Entries on both sides of a step: 4 has one star and 5 has two, 63 has seven and 64 has eight.
  // Entry 79 is the last of the 80 in the list.
  EXPECT_EQ((std::array{stars_of(4), stars_of(5), stars_of(63), stars_of(64), stars_of(74), stars_of(79)}),
            (std::array{1, 2, 7, 8, 9, 10}));
}

TEST_F(NewGame, EngineersArePaidForSkillAndSpeed) {
  ASSERT_EQ(state.Realizatorzy.size(), 66);
  for (const EngineerPtr& engineer : state.Realizatorzy.values()) {
    constexpr std::array kThousandsBySpeed{0, 1, 1, 1, 2, 2, 3, 3, 4, 4};
    const int thousands = engineer->skill * kThousandsBySpeed.at(static_cast<std::size_t>(engineer->speed));
    // Skill 5 at speed 8 earns 5 * 4 = 20 thousand, and an engineer without skill still gets
    // 1,000.
    EXPECT_EQ(engineer->salary, engineer->skill == 0 ? 1'000 : thousands * 1'000);
  }
}

TEST_F(NewGame, EverySingleIsStreamedTenToFourteenTimesAsOften) {
  for (std::size_t row = 0; row < 31; ++row) {
    const PlytaSprzedaz& single = game.month.SinglesBoxOffice.at(row);
    const PlytaSprzedaz& stream = game.month.StreamsBoxOffice.at(row);
    EXPECT_EQ(stream.name, single.name);
    EXPECT_GE(stream.SellperRound, 10 * single.SellperRound);
    // Strictly less, so a single may not sell 0: a figure of 1,000 allows 10,000 to 13,999
    // streams.
    EXPECT_LT(stream.SellperRound, 14 * single.SellperRound);
    EXPECT_GE(single.ToEnd, 11);
  }
}

TEST_F(NewGame, ChoicesAreTakenAndShortNamesReplaced) {
  platform.device.height = 499;
  // Two letters are too few for the CEO, though these take four bytes, while a label may be called
  // "X".
  start_new_game(game, {.label_name = "X", .studio_name = "Cellar", .genre = kPop, .ceo_name = "Łż", .production = 7});
  EXPECT_EQ(wytwornia.name, "X");
  EXPECT_EQ(wytwornia.studioname, "Cellar");
  EXPECT_EQ(wytwornia.height, 120);
  EXPECT_EQ(state.studio_1->name, "Record Studio");
  EXPECT_EQ(state.studio_1->TypeQuality, (std::array{1, 1, 3, 1, 1, 1}));
  EXPECT_EQ(state.ceo.name, "John Doe");
  EXPECT_EQ(state.ceo.managment, 7);

  start_new_game(game, {.ceo_name = "Ann"});
  EXPECT_EQ(wytwornia.name, "NEW BAD LABEL");
  EXPECT_EQ(wytwornia.studioname, "NEW BAD LABEL STUDIO");
  EXPECT_EQ(state.ceo.name, "Ann");
}

TEST_F(NewGame, OnlyTheIdSequenceSurvivesFromTheGameBefore) {
  const PlytaPtr album = state.plyta = game.release.p = add_album(0);
  state.patronat = 4;
  state.patronat_zbieraj = 13;
  state.preorderpromote = 7;
  game.AlbumsIDStreams = {album->id};
  game.requests.TutoManager.NewAlbumTutorial3 = true;

  start_new_game(game);
  EXPECT_EQ(state.patronat, -1);
  EXPECT_EQ(state.patronat_zbieraj, -1);
  EXPECT_EQ(state.preorderpromote, 1);
  // Only the local pointer still owns the album, so nothing in the new game has kept it.
  EXPECT_EQ(album.use_count(), 1);
  EXPECT_TRUE(game.AlbumsIDStreams.empty());
  EXPECT_FALSE(game.requests.TutoManager.NewAlbumTutorial3);
  // Ids go on counting, so the new records do not reuse the old album's id.
  EXPECT_GT(wytwornia.world[kAmerica].id, album->id);
}

}  // namespace
}  // namespace label
