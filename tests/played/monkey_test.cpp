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
    std::string opening;
    const char* scene;
  };
  const std::vector<Case> cases{
      {app::GameKind::kLabel, std::string(kCeoPage) + "slide PersonalNegotiate 0\nslide PersonalMarketing 0",
       "MainScene"},
      {app::GameKind::kLabel, std::string(kCeoPage) + "tap Help2", "MainScene"},
      {app::GameKind::kLabel, "tap \"NEW GAME\"\ntap campaings_1\nwait 1.6\ntype input_studio \" \"\ntap NextButton",
       "MainScene"},
      {app::GameKind::kCompany, "tap free_game_on\ntype name \"\"", "Message"},
  };
  for (const Case& start : cases) {
    driver::Player player({.game = start.game});
    player.play(start.opening);
    bots::enter_a_game_at_random(player, 1, 0);
    EXPECT_EQ(player.program().scenes.scene_name(), start.scene) << start.opening;
  }
}

}  // namespace
