#include <gtest/gtest.h>

#include "driver/player.h"

namespace {

// Whoever starts a game from a menu sees no terminal: a data folder that cannot be written to is told in a window, in
// the game's language, and closing it ends the program.
TEST(UnwritableFolder, IsToldInAWindowThatEndsTheProgram) {
  driver::Player player;
  player.stage("unwritable-data-folder");
  const std::pair<app::GameKind, const char*> games[] = {
      {app::GameKind::kLabel, "The game cannot start, as its data folder cannot be written to:"},
      {app::GameKind::kCompany, "Gra nie może się uruchomić, bo nie można zapisywać w folderze danych:"},
  };
  for (const auto& [game, told] : games) {
    player.restart(game);
    player.expect(told);
    player.expect(player.services().data_folder.string());
    EXPECT_FALSE(player.device.has_quit);
    player.tap("\"OK\"");
    EXPECT_TRUE(player.device.has_quit);
  }
  player.restart(app::GameKind::kLabel);
  player.escape();
  EXPECT_TRUE(player.device.has_quit);
}

}  // namespace
