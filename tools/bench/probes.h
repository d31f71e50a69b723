#pragma once

#include <filesystem>
#include <string>

#include "bench/late_games.h"

// What must be measured in a process of its own: this program, started again as `--probe NAME FOLDER`.
namespace bench {

inline constexpr std::string_view kProbeOption = "--probe";
// Anywhere among the arguments: the bots play short games, and the limits are shown but not kept.
inline constexpr std::string_view kShortOption = "--short";

// A probe that measures a real window, on the display that DISPLAY names.
inline constexpr std::string_view kStill = "still-";
bool needs_window(const std::string& probe);

// Needs a QGuiApplication.
void run_probe(const std::string& name, const std::filesystem::path& folder, Length length);

// Leaves each late game in the subfolder of its name, unless it is there already.
void prepare_late_games(const std::filesystem::path& folder, Length length);

}  // namespace bench
