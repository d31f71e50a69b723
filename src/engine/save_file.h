#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// The container around both games' saves; docs/save-format.md describes it.
namespace engine {

struct SaveFormat {
  std::string_view magic;  // eight bytes
  std::uint32_t version;
  // A file larger than this is damaged, and is not read: it would only take all memory.
  std::uintmax_t largest_file = std::uintmax_t{64} << 20;
};

enum class SaveStatus { kOk, kMissing, kUnreadable, kEmpty, kForeign, kCutShort, kDamaged, kNewer };

// What is wrong with the file, in English: "cut short".
std::string_view describe(SaveStatus status);

struct SaveContent {
  SaveStatus status = SaveStatus::kOk;
  std::uint32_t version = 0;
  std::uint64_t checksum = 0;  // tells one sound file's content from another's
  std::string bytes;           // the whole file; empty unless the status is kOk

  std::string_view payload() const;
};

// Gives the checksum of the written file, which its SaveContent will hold, to those who ask. Given `kept`, the file
// that was there is renamed as set_aside() does once the new one is written in full, and `kept` says where; a file
// that cannot be renamed so is not written over.
[[nodiscard]] std::error_code write_save_file(const std::filesystem::path& path, SaveFormat format,
                                              std::string_view payload, std::uint64_t* written_checksum = nullptr,
                                              std::optional<std::filesystem::path>* kept = nullptr);
SaveContent read_save_file(const std::filesystem::path& path, SaveFormat format);

// How one who reads a save file stands with the file's lock, which moving a damaged file aside needs.
enum class LockStance { kHeld, kTake, kTakeWithoutWaiting };

struct SaveReading {
  SaveStatus status = SaveStatus::kOk;        // kOk when the content was taken; otherwise kMissing or what was wrong
  std::optional<std::filesystem::path> kept;  // where a file that was not taken has been moved
  std::error_code lock_error;  // why such a file was left where it is: kFileInUse, kLockInTheWay or another
};

// Reads the file and hands sound content to `take`, which says whether it holds a coherent game. A file that is not
// taken is read again under its lock, which every writer holds, and moved aside only when it is still not taken:
// another copy of the game may have written a sound file in its place meanwhile.
SaveReading read_save_file(const std::filesystem::path& path, SaveFormat format, LockStance stance,
                           const std::function<bool(const SaveContent&)>& take);

// The 64-bit XXH3 hash.
std::uint64_t checksum(std::string_view bytes);

}  // namespace engine
