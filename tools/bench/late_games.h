#pragma once

#include <filesystem>

#include "app/program.h"
#include "fakes/fake_platform.h"

namespace bench {

inline std::string name_of(app::GameKind game) { return game == app::GameKind::kLabel ? "label" : "company"; }

// Both use the first slot, and throw when they fail.
void save_game(app::Program& program, app::GameKind game);
void load_game(app::Program& program, app::GameKind game);

// The scene in which a loaded game goes on.
const char* home_scene(app::GameKind game);

// How far the bots play: to the end, or a few years, for a run that shows only that every figure is still measured.
enum class Length { kWhole, kShort };

// A bot plays the game as far as `length` says, and saves it into the data folder.
void play_late_game(const std::filesystem::path& data_folder, app::GameKind game, Length length);

// The late game, loaded from a copy of its data folder, without a window.
struct LateGame {
  LateGame(const std::filesystem::path& data_folder, app::GameKind game);

  fakes::FakePlatform platform;
  app::Program program;
};

}  // namespace bench
