#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "engine/files.h"

namespace support {

// Another copy of a game that holds the lock of `file` from now on, and a moment later writes `writes` over the file,
// if given, and lets go; it has let go by the time it is destroyed.
class OtherCopy {
 public:
  explicit OtherCopy(const std::filesystem::path& file, std::optional<std::string> writes = std::nullopt);

 private:
  std::optional<engine::FileLock> lock_;
  std::jthread writer_;
};

}  // namespace support
