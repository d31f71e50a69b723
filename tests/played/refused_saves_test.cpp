#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver/player.h"

namespace {

// A file that big would take all memory to read; each game sets it aside and starts.
TEST(RefusedSavesPlayed, ASaveFileOfATerabyteLeavesBothGamesAtTheirMenus) {
  driver::Player player;
  const std::filesystem::path folder = player.services().data_folder;
  const struct {
    app::GameKind game;
    const char* file;
    const char* menu;
  } cases[] = {{app::GameKind::kLabel, "aatest23.gd", "\"NEW GAME\""},
               {app::GameKind::kCompany, "korvath_zdq11.gd", "free_game_on"}};
  for (const auto& [game, file, menu] : cases) {
    SCOPED_TRACE(file);
    const std::string told = std::string(file) + ".damaged";
    std::ofstream(folder / file).put('x');
    std::filesystem::resize_file(folder / file, std::uintmax_t{1} << 40);  // sparse: it takes no room on the disk
    player.restart(game);
    player.wait_until([&] { return player.sees(told); }, "the report");
    player.escape_to(menu);
    EXPECT_TRUE(std::filesystem::exists(folder / told));
  }
}

}  // namespace
