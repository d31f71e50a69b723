#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>

#include "engine/save_file.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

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

// One mutation in four changes the first number after a random place that is small enough to be a shared pointer's
// number in the object table or a record's id: to 0, which is an empty pointer, or to a neighbour, which is another
// object or an id that differs from its key. A late game holds thousands of them, and libFuzzer's own mutations
// seldom make one of these out of another. The rest are libFuzzer's.
inline std::size_t mutate_save(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
  constexpr std::uint32_t kSmall = 1U << 16;
  constexpr std::size_t kWidth = sizeof(std::uint32_t);
  std::minstd_rand random(seed);
  if (size < kVersionAndSize + kWidth || random() % 4 != 0) return LLVMFuzzerMutate(data, size, max_size);
  for (std::size_t at = kVersionAndSize + random() % (size - kVersionAndSize - kWidth + 1); at + kWidth <= size; ++at) {
    std::uint32_t value = 0;
    for (std::size_t byte = 0; byte < kWidth; ++byte) value |= std::uint32_t{data[at + byte]} << (8 * byte);
    if (value == 0 || value >= kSmall) continue;
    const std::array<std::uint32_t, 4> changes{0, 0, value - 1, value + 1};
    value = changes.at(random() % changes.size());
    for (std::size_t byte = 0; byte < kWidth; ++byte) data[at + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
    return size;
  }
  return LLVMFuzzerMutate(data, size, max_size);
}

}  // namespace fuzz
