/*
 * Sets a label's figures by hand, runs the achievement checks and compares which achievements turn
 * from not won to won. The checks write into the game's AchievementsList and leave a request for
 * the screen, so an achievement won earlier in a test no longer shows up later in it. That makes
 * the order of steps matter: a figure raised afterwards lists new wins alone.
 */
#include "progression/rules/achievements.h"

#include <gmock/gmock.h>

#include "albums/rules/release.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Achieving : public support::LabelFixture {
 protected:
  // What the check wins that was not won before.
  std::vector<int> won_by(void (*check)(LabelGame&)) {
    // The list is copied, not referred to, as the check changes it in place.
    const std::vector<Achievements> before = game.AchievementsList;
    check(game);
    std::vector<int> won;
    for (std::size_t index = 0; index < before.size(); ++index) {
      if (game.AchievementsList[index].Ready && !before[index].Ready) won.push_back(static_cast<int>(index));
    }
    return won;
  }

  PlytaPtr add_hit(int genre, Count copies) {
    const PlytaPtr album = new_album(game);
    album->typ = genre;
    album->sprzedanych = copies;
    return state.PLYTY_MOJE_WYDANE.set(album->id, album);
  }
};

TEST_F(Achieving, SeveralAreWonAtOnceButEachOnlyOnce) {
  wytwornia.sprzedanych = 50'000;
  EXPECT_THAT(won_by(AchivmentChecking), IsEmpty());
  wytwornia.sprzedanych = 1'000'000;
  state.ceo.marketing = state.ceo.negotiate = state.ceo.managment = 20;
  EXPECT_THAT(won_by(AchivmentChecking), ElementsAre(1, 2, 33));
  // The request holds one index, and of the three won here it is the last, 33.
  EXPECT_EQ(game.requests.AchivmentUnlock.index, 33);
  game.requests = {};
  AchivmentChecking(game);
  EXPECT_FALSE(game.requests.AchivmentUnlock.create);
}

TEST_F(Achieving, WinningUsesAChartResultUp) {
  auto& charts = game.requests.QV_NewRoundontroller;
  charts = {.PlytaFirstType = kMetal, .SinglesFirstType = 5, .StreamInFirst10 = true};
  EXPECT_THAT(won_by(AchivmentChecking), ElementsAre(29, 30));
  // The used result is set to -1, so the same chart lead cannot win again next time.
  EXPECT_EQ(charts.SinglesFirstType, -1);
  state.decade = kCampaign1990s;
  charts.StreamInFirst1 = true;
  EXPECT_THAT(won_by(AchivmentChecking), ElementsAre(19, 20));
}

TEST_F(Achieving, LaterCampaignsCountHitAlbumsByGenre) {
  state.decade = kCampaign1990s;
  for (int album = 0; album < 4; ++album) add_hit(kPop, 2'000'001);
  add_hit(kPop, 500'000);
  add_hit(kRock, 250'000);
  EXPECT_THAT(won_by(AchivmentChecking), ElementsAre(1));
  // Exactly 500,000 copies did not count. With this album five pop albums are above that, the four
  // at 2,000,001 included, which wins 7.
  add_hit(kPop, 500'001);
  EXPECT_THAT(won_by(AchivmentChecking), ElementsAre(7));

  state.decade = kCampaign2000s;
  add_hit(kMetal, 3'000'001);
  state.studio_1->quality_for(kReggae) = 10;
  EXPECT_THAT(won_by(AchivmentChecking), ElementsAre(10, 14, 18, 39));
}

TEST_F(Achieving, ClosingAReleaseScoresAndTestsItsAlbum) {
  // It captures nothing, so it converts to the function pointer that won_by takes.
  const auto close = [](LabelGame& running) { close_release(running, [] {}); };
  state.plyta = add_hit(kRap, 0);
  state.plyta->quality = 40;
  EXPECT_THAT(won_by(close), ElementsAre(0));
  EXPECT_EQ(wytwornia.ScoreAlbums, 1);
  state.plyta = add_hit(kReggae, 0);
  state.plyta->quality = 95;
  EXPECT_THAT(won_by(close), ElementsAre(9, 38));
  // Quality 40 scored 1 and quality 95 scores 18, added to what was there.
  EXPECT_EQ(wytwornia.ScoreAlbums, 1 + 18);
}

TEST_F(Achieving, TheNewestVideoIsScoredAndTested) {
  const PlytaPtr album = add_album();
  album->typ = kRock;
  album->tracklist[0]->type = 2;
  const VideoPtr video = new_video(game, album->tracklist[0]);
  video->plytaid = album->id;
  video->star = 75;
  wytwornia.Video = {video};
  EXPECT_THAT(won_by(VideosAchivmentChecking), ElementsAre(4, 13));
  video->star = 91;
  EXPECT_THAT(won_by(VideosAchivmentChecking), ElementsAre(19));
  ScoreVideoAdd(game);
  EXPECT_EQ(wytwornia.ScoreVideos, 22);
}

}  // namespace
}  // namespace label
