#include "engine/preferences.h"

#include <fmt/core.h>

#include <utility>

#include "engine/files.h"
#include "engine/strings.h"

namespace engine {
namespace {

struct Parsed {
  std::map<std::string, int> values;
  bool damaged = false;
};

// Blanks around the key and the value, the carriage returns of another system's line ends, and the byte order mark
// that some editors put first, are allowed.
Parsed parse(std::string_view content) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  Parsed parsed;
  for (const std::string& line : split(content, '\n')) {
    const std::string_view text = trimmed(line);
    if (text.empty()) continue;
    const std::vector<std::string> sides = split(text, '=');
    const std::string_view key = sides.size() == 2 ? trimmed(sides.front()) : std::string_view();
    const auto value = sides.size() == 2 ? parse_integer(trimmed(sides.back())) : std::nullopt;
    if (key.empty() || !value || !std::in_range<int>(*value) || !is_utf8(key)) {
      parsed.damaged = true;
      continue;
    }
    parsed.values[std::string(key)] = static_cast<int>(*value);
  }
  return parsed;
}

std::string content_of(const std::map<std::string, int>& values) {
  std::string content;
  for (const auto& [name, number] : values) content += fmt::format("{}={}\n", name, number);
  return content;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  std::optional<FileLock> lock;
  values_ = read(take(lock)).value_or(std::map<std::string, int>{});
}

std::error_code Preferences::take(std::optional<FileLock>& lock) {
  lock.emplace(file_, FileLock::Mode::kExclusive, lock_kept_ ? std::chrono::milliseconds(0) : FileLock::kPatience);
  lock_kept_ = lock->error() == kFileInUse;
  return lock->error();
}

std::optional<std::map<std::string, int>> Preferences::read(std::error_code lock_error) {
  left_damaged_ = false;
  const BoundedRead file = read_file(file_, kLargestFile);
  // Without a data folder there is no file to read, and writing it fails.
  if (file.error == std::errc::no_such_file_or_directory || file.error == std::errc::not_a_directory) {
    return std::map<std::string, int>{};
  }
  if (file.error == std::errc::is_a_directory) {
    stuck(Trouble::Kind::kFolder);
    return std::nullopt;
  }
  Parsed parsed = parse(file.content);
  if (!file.error && !parsed.damaged) return std::move(parsed.values);

  // Renaming is left to the holder of the lock, or another program could be renaming the file that it just wrote. A
  // lock that no program can have, as in a folder that cannot be written to, leaves the file as it is for good.
  if (lock_error) {
    if (lock_error != kFileInUse) stuck(Trouble::Kind::kInTheWay);
    return std::move(parsed.values);
  }
  // The lines that could be read are written in the file's place before it is moved aside, so that they still hold
  // at the next start even when they cannot be written, as on a full disk: the damaged file is then read again.
  const bool lines_kept = !parsed.values.empty();
  const Mending mending = lines_kept ? mend_file(file_, content_of(parsed.values)) : Mending{.kept = set_aside(file_)};
  if (!mending.kept && !mending.error) {
    stuck(Trouble::Kind::kInTheWay);
    return std::nullopt;
  }
  if (!mending.kept) {
    left_damaged_ = true;
    if (!std::exchange(stuck_told_, true))
      trouble_ = Trouble{.kind = Trouble::Kind::kNotMended, .file = file_, .lines_kept = true, .cause = mending.error};
    return std::move(parsed.values);
  }
  trouble_ = Trouble{.kind = Trouble::Kind::kSetAside, .file = file_, .kept = *mending.kept, .lines_kept = lines_kept};
  // What could not be written back yet goes with the next change, as the player was told that it still holds.
  if (mending.error) unwritten_.insert(parsed.values.begin(), parsed.values.end());
  return std::move(parsed.values);
}

void Preferences::stuck(Trouble::Kind kind) {
  if (!std::exchange(stuck_told_, true)) trouble_ = Trouble{.kind = kind, .file = file_};
}

bool Preferences::not_stored(std::error_code cause) {
  if (!std::exchange(not_stored_told_, true))
    trouble_ = Trouble{.kind = Trouble::Kind::kNotStored, .file = file_, .cause = cause};
  return false;
}

int Preferences::get(const std::string& key, int fallback) const { return has(key) ? values_.at(key) : fallback; }

bool Preferences::set(const std::string& key, int value) { return set({{key, value}}); }

bool Preferences::set(std::initializer_list<std::pair<std::string, int>> values) {
  for (const auto& [key, value] : values) unwritten_[key] = values_[key] = value;
  std::optional<FileLock> lock;
  if (const std::error_code error = take(lock)) return not_stored(error);

  std::optional<std::map<std::string, int>> read_back = read({});
  if (!read_back || left_damaged_) return false;  // what is in the way is never written over
  std::map<std::string, int>& merged = *read_back;
  const std::string before = content_of(merged);
  for (const auto& [key, value] : unwritten_) merged[key] = value;
  values_ = merged;
  // Each write waits for the disk, and a save sets the same keys again and again.
  const std::string content = content_of(merged);
  if (content != before) {
    if (const std::error_code error = replace_file(file_, content)) return not_stored(error);
  }
  unwritten_.clear();
  return true;
}

}  // namespace engine
