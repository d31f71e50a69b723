#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform.h"

namespace app {

enum class GameKind { kLabel, kCompany };

struct Options {
  GameKind game = GameKind::kLabel;
  std::filesystem::path data_folder;  // empty: the platform's
  std::optional<std::uint64_t> seed;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> operands;
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

extern const std::string_view kOptionsHelp;

// Both throw UsageError.
Options parse_options(std::span<const char* const> arguments);
GameKind parse_game(std::string_view name);

// Reads settings.txt in the data folder. What it does not name stays empty.
engine::Settings read_settings(const std::filesystem::path& data_folder);

// Creates the folder if need be, and tries to write there.
std::error_code prepare_data_folder(const std::filesystem::path& data_folder);

}  // namespace app
