/*
 * Drives the video screens through a scripted player and compares the label's state behind them.
 * One test lets a month end stop for a premiere and go on from there, then reopens a published
 * video and looks for changes; the other tries to leave an improvement while it runs. Both stage a
 * named situation and read the state between scripts.
 */
#include <gtest/gtest.h>

#include "artists/rules/video_production.h"
#include "driver/player.h"

namespace label {
namespace {

using driver::Player;

TEST(VideoPanels, APremiereResumesItsMonthOnceAndShowingItAgainChangesNothing) {
  Player player;
  player.stage("busy-label");
  LabelGame& game = player.label();
  Plyta& released = *game.state.PLYTY_MOJE_WYDANE.nth(0);
  start_video(game, released, released.tracklist.back(), 50'000);
  // Progress of 3 brings the premiere at the next month end, so that no months have to be played
  // first.
  game.state.VideoProduction->progress = 3;
  game.label().Video.push_back(std::make_shared<Video>(*game.state.VideoProduction));  // no hint for a first video
  const int month = game.state.tura;
  const int album_stage = game.state.plyta->stan;

  player.play(R"(tap NewRoundAction
                 wait 6
                 escape
                 cannot NewRoundAction
                 await VideoReveal.off
                 doubletap VideoReveal.off
                 wait 4)");
  player.escape_to("NewRoundAction");
  EXPECT_EQ(std::pair(game.state.tura, game.state.plyta->stan), std::pair(month + 1, album_stage + 1));

  start_video(game, released, released.tracklist.at(1), 50'000);
  const auto standing = [&game] {
    return std::tuple(game.state.tura, game.state.VideoProduction, game.state.yt_cash, game.label().ScoreVideos);
  };
  // A second production is under way by now, so the snapshot would also show whether viewing an
  // old video replaces or ends it.
  const auto before = standing();
  player.play("tap \"SALES\"\n tap \"VIDEOS\"\n wait 1\n tap open_video[0]");
  player.expect(std::to_string(game.label().Video.front()->star) + " / 100");
  player.play("tap VideoReveal.off\n wait 5");
  EXPECT_EQ(standing(), before);
}

TEST(VideoPanels, AnImprovementCannotBeLeftAndBoostsShortenIt) {
  Player player;
  player.play(R"(stage video-ready
                 tap "STUDIO"
                 tap "MOVIE STUDIO"
                 tap "One-Shot"
                 tap improve_video
                 escape
                 wait 1
                 cannot improve_video
                 doubletap "BOOST")");
  const VideoType& type = player.label().state.VideoTypesList.at(1);
  // The waits come to 1 + 16.3 + 0.7 = 18 seconds, while an unboosted improvement of this type
  // runs longer than 19.3.
  player.wait(16.3);
  EXPECT_EQ(type.star, 1);
  player.play("escape\n wait 0.7");  // while the improvement fades out
  EXPECT_EQ(type.star, 2);
  player.expect("IMPROVE ($1.2M)");
}

}  // namespace

}  // namespace label
