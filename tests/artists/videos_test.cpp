/*
 * Takes one music video from production through release to its monthly views, and checks the genre
 * challenge and the yearly-style awards list beside it. The fixture starts a video for the first
 * track of an album and keeps a pointer to it, so the tests can still inspect it after
 * publish_video or premiere_video. Random draws are scripted to their extremes, which makes
 * ratings and views exact.
 */
#include <gmock/gmock.h>

#include "artists/rules/video_production.h"
#include "artists/rules/video_release.h"
#include "artists/rules/video_views.h"
#include "support/label_fixture.h"

namespace label {
namespace {

// Values far beyond the amounts in these tests, scripted where a test wants the lowest or the
// highest outcome of a draw.
constexpr std::int64_t kLowest = -1'000'000'000'000;
constexpr std::int64_t kHighest = 1'000'000'000'000;

class Videos : public support::LabelFixture {
 protected:
  Videos() {
    wytwornia.level = 5;
    // The album already exists here, since member initializers run before the constructor's body.
    // The specialities are set before start_video so that the video begins with them.
    album->wykonawca->spec = album->producent->spec = 1;
    start_video(game, *album, album->tracklist.front(), 50'000);
    video = state.VideoProduction;
  }

  void script(std::int64_t value, int draws) {
    for (int draw = 0; draw < draws; ++draw) random.script({value});
  }

  PlytaPtr album = add_album();
  VideoPtr video;
};

TEST_F(Videos, TheRatingCountsTheTypesOwnStarsTwiceAndSeventyIsGreat) {
  // Quality 80 enters the rating as 8. With the type's 10 stars and the 34 passed in, the sum is
  // exactly 70, the lowest rating that the test's name calls great.
  video->track->quality = 80;
  state.VideoTypesList.front().star = 10;
  script(kLowest, 20);
  publish_video(game, 34);  // 2 x 10 + 34 + 2 x 8
  EXPECT_EQ(video->star, 70);
  EXPECT_EQ(state.Messages.nth(0).header, "Great music video!");
  EXPECT_EQ(album->Do_sprzedania, 15'000);
  EXPECT_EQ(album->popularity, 50 + 5 + 20);
  EXPECT_THAT(album->singles, testing::ElementsAre(video));
}

TEST_F(Videos, ASmallLabelLosesFourteenPointsButKeepsItsReception) {
  wytwornia.level = 4;
  video->track->quality = 10;
  script(kLowest, 20);
  publish_video(game, 56);  // 2 + 56 + 40 - 8 = 90, damped twice by 3
  // Damping takes the 90 to 87 and then to 84, and the deduction for the small label leaves 70.
  EXPECT_EQ(video->star, 84 - 14);
  EXPECT_EQ(state.yt_cash, 0);
  EXPECT_EQ(wytwornia.GoldTimeCurrent, 2);
}

TEST_F(Videos, ViewsRestAMonthThenGrowAndNeverPassTheirLimit) {
  premiere_video(game);
  const Count at_release = video->views;
  videos_views(game);
  EXPECT_EQ(std::pair(video->toend, video->views), std::pair(28, at_release));

  video->allviews = 4'000'000;
  // Cleared so that the check below sees the earnings and subscribers of this one month.
  video->cash = state.yt_cash = state.yt_subs = 0;
  script(kLowest, 3);
  videos_views(game);
  EXPECT_EQ(video->views, at_release + 900'000);
  EXPECT_EQ(std::pair(state.yt_cash, state.yt_subs), std::pair(Money{1'000'000}, Count{100'000}));

  // From 1,500,000,000 views the highest draws would overshoot, so the count must stop exactly at
  // the limit.
  video->allviews = kMostViews;
  video->views = 1'500'000'000;
  script(kHighest, 8);
  videos_views(game);
  EXPECT_EQ(video->views, kMostViews);
}

TEST_F(Videos, AChallengeNeedsItsGenreAndRaisesOneType) {
  // The same video is reused with its genre changed. After one pop and two rock calls, both
  // figures stand at 2.
  for (const int genre : {kPop, kRock, kRock}) {
    video->plytatype = genre;
    video_action(game);
  }
  EXPECT_EQ(std::pair(wytwornia.video_zadanie, state.VideoTypesList.front().star), std::pair(2, 2));
}

TEST_F(Videos, AwardsRewardTheBestOwnPlaceOnce) {
  for (const auto& [own_place, points, score] : {std::tuple{0, 25, 50}, {3, 15, 25}}) {
    wytwornia.GoldTimeCurrent = wytwornia.ScoreVideos = 0;
    game.month.VideoAwardsList.resize(10);
    // The last of the ten places is always an own one too, so the reward must follow the better
    // place and not add both up. The mark at index 0 must not outlive its case, or the second
    // would earn 25 points again instead of 15.
    game.month.VideoAwardsList.at(own_place).MyCD = game.month.VideoAwardsList.back().MyCD = true;
    close_video_awards(game);
    // Closing again returns kNone and must leave the points and the score unchanged.
    EXPECT_EQ(close_video_awards(game), VideoAward::kNone);
    EXPECT_EQ(std::pair(wytwornia.GoldTimeCurrent, wytwornia.ScoreVideos), std::pair(points, score));
  }
}

}  // namespace

}  // namespace label
