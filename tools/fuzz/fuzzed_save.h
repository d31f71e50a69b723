#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/save_file.h"

namespace fuzz {

// An input is a file from its version on, which the checksum before it would keep a mutation from reaching; the size
// of the payload that follows the version is written afresh.
inline constexpr std::size_t kVersionAndSize = 12;

// Empties the data folder of what the last input left there, and writes the input as the save file `file` of the game
// that `magic` names. False when the input is too short to be one.
inline bool write_save(const std::filesystem::path& file, std::string_view magic, const std::uint8_t* data,
                       std::size_t size) {
  for (const auto& left_over : std::filesystem::directory_iterator(file.parent_path())) {
    std::filesystem::remove_all(left_over);  // files set aside by the last input
  }
  if (size < kVersionAndSize) return false;
  std::uint32_t version = 0;
  for (std::size_t at = 0; at < sizeof version; ++at) version |= std::uint32_t{data[at]} << (8 * at);
  const std::string_view payload(reinterpret_cast<const char*>(data) + kVersionAndSize, size - kVersionAndSize);
  if (engine::write_save_file(file, {.magic = magic, .version = version}, payload)) std::abort();
  return true;
}

}  // namespace fuzz
