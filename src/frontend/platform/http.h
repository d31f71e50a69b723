#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform.h"

namespace frontend {

// The way to the high-score server that the settings name, or without one to rankings kept in the data folder.
std::unique_ptr<engine::Http> connect_to_scores(const engine::Settings& settings,
                                                const std::filesystem::path& data_folder);

}  // namespace frontend
