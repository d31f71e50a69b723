#include "engine/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <thread>

namespace engine {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

class LockCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "lock"; }
  std::string message(int condition) const override {
    return condition == kLockNotOpened.value() ? "the lock file may not be opened"
                                               : "the lock file is not a plain file";
  }
};

std::error_code write_all(int file, std::initializer_list<std::string_view> pieces) {
  for (std::string_view content : pieces) {
    while (!content.empty()) {
      const ssize_t written = ::write(file, content.data(), content.size());
      if (written < 0 && errno != EINTR) return last_error();
      if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  return ::fsync(file) == 0 ? std::error_code{} : last_error();
}

constexpr std::string_view kDraftMark = ".tmp.";
constexpr std::size_t kDraftTagLength = 8;

// Drafts of one file differ in their tag, so that two programs writing at once never share one.
std::filesystem::path draft_name(const std::filesystem::path& path) {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char noise[kDraftTagLength];
  if (::getrandom(noise, sizeof noise, 0) != static_cast<ssize_t>(sizeof noise)) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid();
    for (std::size_t index = 0; index < sizeof noise; ++index) {
      noise[index] = static_cast<unsigned char>(now >> (8 * index));
    }
  }
  std::string tag;
  for (const unsigned char letter : noise) tag += kLetters[letter % kLetters.size()];
  return path.string() + std::string(kDraftMark) + tag;
}

// O_EXCL refuses any name that exists, a link too, so nothing outside the folder can be written through one.
std::pair<int, std::filesystem::path> create_draft(const std::filesystem::path& path) {
  constexpr int kAttempts = 16;
  for (int attempt = 0;; ++attempt) {
    std::filesystem::path draft = draft_name(path);
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file >= 0 || errno != EEXIST || attempt + 1 == kAttempts) return {file, std::move(draft)};
  }
}

void remove_drafts(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + std::string(kDraftMark);
  std::error_code error;
  // A folder that cannot be listed to its end, as after a disk error, only leaves some drafts for the next writer.
  for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.size() == prefix.size() + kDraftTagLength && name.starts_with(prefix)) ::unlink(entry->path().c_str());
  }
}

// Whether anything lies at the name, a dangling link too.
bool taken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

// Makes a rename durable. Some file systems refuse, and the rename stands all the same.
void flush_folder(const std::filesystem::path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

// A draft beside the file that holds all of the content, or the error that kept it from being written.
std::pair<std::error_code, std::filesystem::path> write_draft(const std::filesystem::path& path,
                                                              std::initializer_list<std::string_view> pieces) {
  const auto [file, draft] = create_draft(path);
  if (file < 0) return {last_error(), draft};
  std::error_code error = write_all(file, pieces);
  if (::close(file) != 0 && !error) error = last_error();
  if (error) ::unlink(draft.c_str());
  return {error, draft};
}

std::error_code put_in_place(const std::filesystem::path& draft, const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::rename(draft, path, error);
  if (error) {
    ::unlink(draft.c_str());
    return error;
  }
  flush_folder(path.parent_path());
  return {};
}

}  // namespace

const std::error_category& lock_category() {
  static const LockCategory category;
  return category;
}

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

BoundedRead read_file(const std::filesystem::path& path, std::size_t limit) {
  // Not blocking keeps a named pipe in the file's place from holding the program.
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) return {.error = last_error()};
  BoundedRead read;
  struct stat facts {};
  if (::fstat(file, &facts) != 0) {
    read.error = last_error();
  } else if (S_ISDIR(facts.st_mode)) {
    read.error = std::make_error_code(std::errc::is_a_directory);
  } else if (!S_ISREG(facts.st_mode)) {
    read.error = std::make_error_code(std::errc::invalid_argument);
  } else if (static_cast<std::uintmax_t>(facts.st_size) > limit) {
    read.error = std::make_error_code(std::errc::file_too_large);
  }
  // The size is checked again while reading, since the file may grow meanwhile.
  char buffer[4096];
  while (!read.error) {
    const ssize_t got = ::read(file, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) read.error = last_error();
    if (got <= 0) break;
    read.content.append(buffer, static_cast<std::size_t>(got));
    if (read.content.size() > limit) read.error = std::make_error_code(std::errc::file_too_large);
  }
  ::close(file);
  if (read.error) read.content.clear();
  return read;
}

std::error_code replace_file(const std::filesystem::path& path, std::string_view content) {
  return replace_file(path, {content});
}

std::error_code replace_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
  const auto [error, draft] = write_draft(path, pieces);
  return error ? error : put_in_place(draft, path);
}

std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path) {
  // The rename itself refuses a name that is taken, even by a dangling link or by what another program set aside a
  // moment ago, so that nothing kept before is ever written over.
  std::filesystem::path aside = path.string() + ".damaged";
  for (int number = 2;; ++number) {
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    const int refusal = errno;
    // A file system that cannot refuse by itself has the name looked at first instead.
    if (refusal == EINVAL && !taken(aside)) {
      std::error_code error;
      std::filesystem::rename(path, aside, error);
      if (error) return std::nullopt;
      return aside;
    }
    if (refusal != EEXIST && refusal != EINVAL) return std::nullopt;
    aside = path.string() + ".damaged" + std::to_string(number);
  }
}

Mending mend_file(const std::filesystem::path& path, std::string_view content) { return mend_file(path, {content}); }

Mending mend_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
  const auto [error, draft] = write_draft(path, pieces);
  if (error) return {.error = error};
  Mending mending{.kept = set_aside(path)};
  if (!mending.kept) {
    ::unlink(draft.c_str());
    return mending;
  }
  mending.error = put_in_place(draft, path);
  // The damaged file goes back to its name, where it is read again at the next start.
  if (mending.error && ::renameat2(AT_FDCWD, mending.kept->c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
    mending.kept.reset();
  }
  return mending;
}

WriteFault fault_of(std::error_code error) {
  if (error == kFileInUse) return WriteFault::kInUse;
  if (error == kLockInTheWay) return WriteFault::kLockInTheWay;
  if (error == kLockNotOpened) return WriteFault::kLockNotOpened;
  if (error == std::errc::no_space_on_device || error == std::error_condition(EDQUOT, std::generic_category())) {
    return WriteFault::kDiskFull;
  }
  // A folder that is missing, or a file in its place, cannot be written to either.
  for (const std::errc unwritable :
       {std::errc::permission_denied, std::errc::operation_not_permitted, std::errc::read_only_file_system,
        std::errc::not_a_directory, std::errc::no_such_file_or_directory}) {
    if (error == unwritable) return WriteFault::kFolderNotWritable;
  }
  return WriteFault::kOther;
}

FileLock::FileLock(const std::filesystem::path& path, Mode mode, std::chrono::milliseconds patience) {
  const std::filesystem::path lock_file = file_of(path);
  // Not blocking, and not following a link, keeps whatever else lies at the name from holding or misleading the
  // program.
  handle_ = ::open(lock_file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat facts {};
  if (handle_ < 0) {
    error_ = last_error();
    const bool refused = errno == EACCES || errno == EPERM;
    if (::lstat(lock_file.c_str(), &facts) == 0) {
      if (!S_ISREG(facts.st_mode)) {
        error_ = kLockInTheWay;
      } else if (refused) {
        error_ = kLockNotOpened;
      }
    }
    return;
  }
  if (::fstat(handle_, &facts) != 0 || !S_ISREG(facts.st_mode)) {
    error_ = facts.st_mode == 0 ? last_error() : kLockInTheWay;
    ::close(handle_);
    handle_ = -1;
    return;
  }
  const int operation = (mode == Mode::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (::flock(handle_, operation) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      error_ = last_error();
    } else if (std::chrono::steady_clock::now() >= deadline) {
      error_ = kFileInUse;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    ::close(handle_);
    handle_ = -1;
    return;
  }
  if (mode == Mode::kExclusive) remove_drafts(path);
}

FileLock::~FileLock() {
  if (handle_ >= 0) ::close(handle_);  // which lets go of the lock
}

}  // namespace engine
