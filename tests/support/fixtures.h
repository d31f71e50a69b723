#pragma once

#include <filesystem>
#include <string_view>

namespace support {

// A file kept beside the tests, such as "saves/label_v1.gd", found from any working directory.
std::filesystem::path fixture(std::string_view name);

}  // namespace support
