#include "bots/monkey.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kCeoPage = R"(
  tap "NEW GAME"
  tap campaings_1
  tap NextButton
  tap NextButton
  tap NextButton
  tap LoadingScreenMethod
  await PersonalNegotiate
)";

// Random play may not hit on what a page wants before it gives up, as with all the CEO's points to give out: the menu
// is a dead end only if the known way into a game fails too.
TEST(Monkey, TakesTheKnownWayIntoAGameOnceRandomPlayGivesUp) {
  struct Case {
    app::GameKind game;
    bool on_ceo_page;  // the opening goes on from the CEO's page
    const char* opening;
    const char* scene;
  };
  // Plain texts: g++ 12 at -O2 takes the moves of strings built into this table for overruns.
  const Case cases[]{
      {app::GameKind::kLabel, true, "slide PersonalNegotiate 0\nslide PersonalMarketing 0", "MainScene"},
      {app::GameKind::kLabel, true, "tap Help2", "MainScene"},
      {app::GameKind::kLabel, false,
       "tap \"NEW GAME\"\ntap campaings_1\nwait 1.6\ntype input_studio \" \"\ntap NextButton", "MainScene"},
      {app::GameKind::kCompany, false, "tap free_game_on\ntype name \"\"", "Message"},
  };
  for (const Case& start : cases) {
    std::string opening = start.on_ceo_page ? kCeoPage : "";
    opening += start.opening;
    driver::Player player({.game = start.game});
    player.play(opening);
    bots::enter_a_game_at_random(player, 1, 0);
    EXPECT_EQ(player.program().scenes.scene_name(), start.scene) << opening;
  }
}

}  // namespace
