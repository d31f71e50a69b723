#pragma once

#include <filesystem>

#include "engine/platform.h"
#include "engine/preferences.h"
#include "engine/random.h"
#include "engine/text_library.h"

namespace engine {

// All that a game reaches outside its own state. It outlives every game and scene.
struct Services {
  Device& device;
  Adverts& adverts;
  Http& http;
  std::filesystem::path data_folder;
  Random random;
  Settings settings{};
  Preferences preferences{data_folder / "preferences.txt"};
  TextLibrary texts{};
};

}  // namespace engine
