#pragma once

#include <filesystem>
#include <string>

// What must be measured in a process of its own: this program, started again as `--probe NAME FOLDER`.
namespace bench {

inline constexpr std::string_view kProbeOption = "--probe";

// Needs a QGuiApplication.
void run_probe(const std::string& name, const std::filesystem::path& folder);

// Leaves each late game in the subfolder of its name, unless it is there already.
void prepare_late_games(const std::filesystem::path& folder);

}  // namespace bench
