#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// The content of a file that is never larger than `limit` bytes. The error is std::errc::file_too_large for a larger
// one, std::errc::is_a_directory for a folder and std::errc::invalid_argument for what is not a plain file; a missing
// file gives std::errc::no_such_file_or_directory.
struct BoundedRead {
  std::string content;
  std::error_code error;
};
BoundedRead read_file(const std::filesystem::path& path, std::size_t limit);

// Whatever happens, even a power cut, the file holds either its old content or all of the new. The new content goes
// to a draft of a fresh name beside the file, which is created only where nothing, not even a link, lies yet.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path, std::string_view content);
// The same for content in pieces, which are written one after the other.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path,
                                           std::initializer_list<std::string_view> pieces);

// Renames a file to the first free name of "x.damaged", "x.damaged2" ...; nothing when that fails.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path);

// Puts new content in the place of a damaged file, which is renamed as set_aside() does once the new content is
// written in full, so that a full disk leaves the damaged file where it was and nothing that it still said is lost.
struct Mending {
  std::error_code error;                      // why the new content is not in place
  std::optional<std::filesystem::path> kept;  // where the damaged file went; nothing when it keeps its name
};
Mending mend_file(const std::filesystem::path& path, std::string_view content);
Mending mend_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces);

// The error of a lock that another program held for longer than the wait.
inline const std::error_code kFileInUse = std::make_error_code(std::errc::device_or_resource_busy);
// The error of a lock whose file is something else, such as a folder, a link or a named pipe. It is never moved or
// removed, since a file that another program locks must keep its name, so it stays in the way until the player acts.
const std::error_category& lock_category();
inline const std::error_code kLockInTheWay{1, lock_category()};
// The error of a lock file that lies in its place but may not be opened, as one of another user's or one whose
// permissions were taken away. The folder may be written to all the same, so the player must hear of the file.
inline const std::error_code kLockNotOpened{2, lock_category()};

// What a failed write means to the player, whose game tells it in its own words.
enum class WriteFault { kDiskFull, kFolderNotWritable, kInUse, kLockInTheWay, kLockNotOpened, kOther };
WriteFault fault_of(std::error_code error);

// An advisory lock on a file, so that programs sharing a data folder take their turns with it. It is held on "x.lock"
// beside the file, since replacing the file gives it a new identity. Those who write the file hold it exclusively
// from reading it until they have replaced it, and so does one who moves a damaged file aside. Drafts that a killed
// writer left behind are removed by the next one. The lock file stays after use: removing it would let a third
// program lock a new file of that name while another still holds the old one.
class FileLock {
 public:
  enum class Mode { kShared, kExclusive };
  static constexpr std::chrono::milliseconds kPatience{5000};

  FileLock(const std::filesystem::path& path, Mode mode, std::chrono::milliseconds patience = kPatience);
  static std::filesystem::path file_of(const std::filesystem::path& path) { return path.string() + ".lock"; }
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Why the lock is not held: kFileInUse, kLockInTheWay, kLockNotOpened, or why the lock file could not be made, as in
  // a read-only folder.
  std::error_code error() const { return error_; }
  bool held() const { return !error_; }

 private:
  int handle_ = -1;
  std::error_code error_;
};

}  // namespace engine
