#include <gtest/gtest.h>

#include "driver/player.h"

namespace driver {
namespace {

constexpr const char* kNext = "TutorialGuide.Next";

void press_next(Player& player, int times) {
  for (int press = 0; press < times; ++press) {
    player.tap(kNext);
    player.wait(1.2);
  }
}

// Ends months, releasing the album when it is ready, until the tutorial speaks again.
void play_until_the_guide_returns(Player& player) {
  player.wait_until(
      [&player] {
        if (player.can_tap(kNext)) return true;
        for (const char* control : {"\"PUBLISH\"", "\"CLOSE\"", "NewRoundAction"}) {
          if (!player.can_tap(control)) continue;
          player.tap(control);
          break;
        }
        return false;
      },
      "the guide");
}

TEST(Tutorial, LeadsThroughTheMainScreenAndTheFirstAlbum) {
  Player player;
  player.stage("tutorial");
  const label::QV_GameManager& state = player.label().state;
  player.expect("WELCOME TO TUNECREST WORLD");
  press_next(player, 4);
  for (const char* view : {"STUDIO1", "ARTYSCI", "SPRZEDAZ"}) {
    press_next(player, 1);
    EXPECT_EQ(state.t_view, view);
  }
  press_next(player, 6);
  player.expect("If you achieve all the goals");
  press_next(player, 3);
  EXPECT_FALSE(player.can_tap(kNext));

  player.play(R"(tap "LEVEL TASKS"
                 expect "SELL: 200k copies"
                 expect "CASH: 3M"
                 escape
                 wait 1
                 tap "SALES"
                 tap "NEW ALBUM"
                 tap "PERFORMER"
                 tap "CHOOSE"
                 wait 1
                 tap "PRODUCER"
                 tap "CHOOSE"
                 wait 1
                 tap "NEXT"
                 expect "specify the marketing budget"
                 tap TutorialGuide.Next
                 tap "NEXT"
                 tap "NEXT"
                 expect "choose the Executive Director"
                 tap TutorialGuide.Next
                 tap TutorialGuide.Next
                 tap "NEXT"
                 tap "START PRODUCTION"
                 await "Your artist has started working")");
  press_next(player, 5);
  EXPECT_EQ(state.t_view, "STUDIO1");

  play_until_the_guide_returns(player);
  player.expect("The album has been released");
  press_next(player, 6);
  player.play("await \"In the future, you can also promote\"");
  press_next(player, 2);
  EXPECT_FALSE(state.TutorialSelected);
  EXPECT_FALSE(player.can_tap(kNext));
}

TEST(Tutorial, HintsPageThroughTheirOwnTexts) {
  Player player;
  player.stage("established-label");
  label::LabelGame& game = player.label();
  game.state.SpotifyOpen = true;
  for (const auto& [request, last_text] : {std::pair{&game.requests.TutoManager.StreamMessage, "Good Luck!"},
                                           {&game.requests.TutoManager.FirstVideoMessage, "your yt channel"}}) {
    *request = true;
    player.wait(0.1);
    press_next(player, 2);
    player.expect(last_text);
    press_next(player, 1);
    EXPECT_FALSE(player.can_tap(kNext));
  }
}

TEST(Tutorial, EachDismissalRemovesItsOwnHint) {
  Player player;
  player.play(R"(stage hints
                 escape
                 escape
                 tap ShowGoldenTimeInfo
                 wait 2
                 escape
                 wait 2
                 absent "what is golden time"
                 expect "See who tops the charts")");
  EXPECT_TRUE(player.label().label().FirstTimeGoldenTime);
  EXPECT_FALSE(player.label().label().FirstTimeBoxOffice);
}

}  // namespace
}  // namespace driver
