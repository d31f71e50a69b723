/*
 * Plays the making of music videos from the wizard through production and premiere to the yearly
 * awards, and checks cash, views and stars on the way. The tests stage a label, act by scripts of
 * taps and waits, and read the same state objects that the screens change, so a pointer or
 * reference taken early shows later figures. Months are ended through play_month unless what a
 * month end opens is itself tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/player.h"

namespace label {
namespace {

using driver::Player;

// Closes whatever the month's end has opened.
void play_month(Player& player) {
  player.play("tap NewRoundAction\n wait 4");
  player.escape_to("NewRoundAction");
}

TEST(Videos, FromTheWizardToThePremiere) {
  Player player;
  player.stage("video-ready");
  LabelGame& game = player.label();
  const PlytaPtr album = game.state.PLYTY_MOJE_WYDANE.nth(1);
  const int popularity = album->popularity;
  player.play(R"(tap "SALES"
                 tap "NEW VIDEO"
                 tap "NEXT"
                 expect "50,000"
                 tap "NEXT"
                 doubletap "START VIDEO"
                 wait 1.5)");
  const VideoPtr video = game.state.VideoProduction;
  // The staged label has $10M: the $50,000 budget is paid on the start, and the album gains 5
  // popularity at once.
  EXPECT_EQ(std::tuple(game.label().cash, album->popularity, video->budgetlevel),
            std::tuple(9'950'000, popularity + 5, 3));

  player.play("tap \"STUDIO\"\n tap \"MOVIE STUDIO\"");
  game.random().script({1, 4, 5});
  player.play(R"(tap Director
                 expect "100,000$"
                 doubletap "HIRE"
                 wait 1
                 tap Director
                 expect "You already have a director for the current music video."
                 tap "OK")");
  EXPECT_EQ(game.label().cash, 9'850'000);

  for (int month = 0; month < 3; ++month) play_month(player);
  // The fourth month end brings the premiere. The reveal cannot be closed until the guide has been
  // tapped away three times, hence the wait for the guide before the one for the reveal.
  player.play(R"(tap NewRoundAction
                 wait 11.8
                 cannot VideoReveal.off
                 await TutorialGuide.Next
                 tap TutorialGuide.Next
                 tap TutorialGuide.Next
                 tap TutorialGuide.Next
                 await VideoReveal.off
                 doubletap VideoReveal.off
                 await "Music video published!")");
  EXPECT_EQ(std::tuple(game.state.tura, video->toend, game.state.video_use), std::tuple(24, 28, false));

  const Count views = video->views;
  player.escape_to("NewRoundAction");
  play_month(player);
  EXPECT_GT(video->views, views);
}

TEST(Videos, AShorterAlbumBringsTheChosenTrackIntoItsRange) {
  Player player;
  player.stage("video-ready");
  // The wizard starts on nth(1), the album that gained popularity in the test above, so one tap on
  // next_album leads here. A track chosen past the second has no place in two tracks, and the
  // choice must come down to track 2.
  player.label().state.PLYTY_MOJE_WYDANE.nth(0)->tracklist.resize(2);
  player.play(R"(tap "SALES"
                 tap "NEW VIDEO"
                 tap "NEXT"
                 tap "NEXT"
                 doubletap next_track
                 doubletap next_track
                 tap "BACK"
                 tap "BACK"
                 tap next_album
                 tap "NEXT"
                 tap "NEXT"
                 expect "2 . ")");
}

TEST(Videos, ATypeIsPaidForAtOnceAndImprovesAfterAWhile) {
  Player player;
  // The longer delimiter is needed because the text holds a bracket followed by a quote, which
  // would end a plain raw string.
  player.play(R"play(stage video-ready
                 tap "STUDIO"
                 tap "MOVIE STUDIO"
                 tap "One-Shot"
                 tap "IMPROVE ($600,000)"
                 wait 19.3)play");
  const VideoType& type = player.label().state.VideoTypesList.at(1);
  EXPECT_EQ(std::pair(player.label().label().cash, type.star), std::pair(Money{9'400'000}, 1));
  player.wait(0.3);
  EXPECT_EQ(type.star, 2);
  player.expect("IMPROVE ($1.2M)");
}

TEST(Videos, ALabelNewToLevelThreeSeesOnlyThisYearsNominees) {
  Player player;
  player.stage("new-label");
  LabelGame& game = player.label();
  while (game.state.tura < 25) {
    if (game.state.tura == 20) game.label().level = 3;
    play_month(player);
  }
  player.play("tap NewRoundAction\n wait 4");
  // play_month would close the awards on its way back, so this month end is played by hand and
  // escaped from only as far as them.
  player.escape_to("VideoAwardsOFF");
  player.expect("VIDEO OF THE YEAR");
  EXPECT_EQ(game.month.VideoAwardsList.size(), 10U);
}

// The cards below the first rows are lettered only when they come into view.
TEST(Videos, TheLastOfTwelveCardsIsLetteredWhenScrolledTo) {
  Player player;
  player.stage("hit-label");
  std::vector<VideoPtr>& videos = player.label().label().Video;
  for (int encore = 1; videos.size() < 12; ++encore) {
    auto video = std::make_shared<Video>(*videos.front());
    // A copied video still shares its track, so without a track of its own each new name would
    // rename the first video too.
    video->track = std::make_shared<Track>(*video->track);
    video->track->name = "Encore " + std::to_string(encore);
    videos.push_back(video);
  }
  player.play("tap \"SALES\"\n tap \"VIDEOS\"\n wait 1");
  EXPECT_THAT(player.texts(), testing::Not(testing::Contains("Encore 7")));
  player.reach("open_video[11]");
  EXPECT_THAT(player.texts(), testing::Contains("Encore 7"));
}

}  // namespace

}  // namespace label
