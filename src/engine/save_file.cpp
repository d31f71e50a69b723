/*
 * Wraps a payload in a fixed 28-byte header whose checksum covers everything from the version on.
 * Writing hashes header and payload as separate pieces and replaces the file, or mends it when the
 * caller wants the old one kept. Reading passes a bounded read through check(), and bytes come out
 * only when that finds them sound. The reading with a callback tries again under the lock before
 * it moves a refused file aside.
 */
#include "engine/save_file.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <array>
#include <chrono>

#include "engine/files.h"

namespace engine {
namespace {

// magic | checksum of all that follows it | version | payload size | payload
constexpr std::size_t kChecksumAt = 8;
constexpr std::size_t kVersionAt = 16;
constexpr std::size_t kSizeAt = 20;
constexpr std::size_t kPayloadAt = 28;

template <class Number>
std::string little_endian(Number value) {
  std::string bytes;
  // The least significant byte goes first on every machine: a 32-bit 258 becomes 2, 1, 0, 0.
  for (std::size_t index = 0; index < sizeof value; ++index) bytes += static_cast<char>(value >> (8 * index));
  return bytes;
}

// The caller makes sure that the whole number lies within `bytes`, as the index is not checked.
template <class Number>
Number number_at(std::string_view bytes, std::size_t offset) {
  Number value = 0;
  for (std::size_t index = 0; index < sizeof value; ++index) {
    // Without the unsigned cast, a byte from 0x80 up could be negative and set all the higher
    // bits.
    value |= Number{static_cast<unsigned char>(bytes[offset + index])} << (8 * index);
  }
  return value;
}

SaveStatus check(std::string_view bytes, SaveFormat format) {
  if (bytes.empty()) return SaveStatus::kEmpty;
  // A file shorter than the magic is compared by what it has, so its first three bytes alone count
  // as cut short, not as foreign.
  if (!format.magic.starts_with(bytes.substr(0, kChecksumAt))) return SaveStatus::kForeign;
  // The first test keeps the subtraction from wrapping, and adding to the stored size instead
  // could overflow. A file of 100 bytes has 72 of payload, so a stored size of 73 is cut short.
  // Surplus bytes pass here but are part of the checksum.
  if (bytes.size() < kPayloadAt || bytes.size() - kPayloadAt < number_at<std::uint64_t>(bytes, kSizeAt)) {
    return SaveStatus::kCutShort;
  }
  if (checksum(bytes.substr(kVersionAt)) != number_at<std::uint64_t>(bytes, kChecksumAt)) return SaveStatus::kDamaged;
  // Compared after the checksum, so that a damaged version number is not taken for a newer
  // version.
  if (number_at<std::uint32_t>(bytes, kVersionAt) > format.version) return SaveStatus::kNewer;
  return SaveStatus::kOk;
}

}  // namespace

std::string_view describe(SaveStatus status) {
  // In the order of SaveStatus, whose value is the index; at() throws for a status without an
  // entry.
  constexpr std::array kDescriptions{"sound",     "missing", "unreadable",          "empty", "not a saved game",
                                     "cut short", "damaged", "from a newer version"};
  return kDescriptions.at(static_cast<std::size_t>(status));
}

std::string_view SaveContent::payload() const {
  // The view points into `bytes` and must not outlive this object. substr() would throw on the
  // empty bytes of a failed read.
  return bytes.empty() ? std::string_view() : std::string_view(bytes).substr(kPayloadAt);
}

// The payload is not copied: a late game's file runs to megabytes.
std::error_code write_save_file(const std::filesystem::path& path, SaveFormat format, std::string_view payload,
                                std::uint64_t* written_checksum, std::optional<std::filesystem::path>* kept) {
  // The zero holds the checksum's place until the sum is known. The offsets fit only a magic of
  // eight bytes.
  std::string header = std::string(format.magic) + little_endian(std::uint64_t{0}) + little_endian(format.version) +
                       little_endian(std::uint64_t{payload.size()});
  XXH3_state_t sum;
  XXH3_64bits_reset(&sum);
  // Hashing in pieces gives the same sum as checksum() over the joined bytes, which check()
  // compares with it.
  XXH3_64bits_update(&sum, header.data() + kVersionAt, header.size() - kVersionAt);
  XXH3_64bits_update(&sum, payload.data(), payload.size());
  const std::uint64_t checksum = XXH3_64bits_digest(&sum);
  header.replace(kChecksumAt, sizeof checksum, little_endian(checksum));
  std::error_code error;
  if (kept == nullptr) {
    error = replace_file(path, {header, payload});
  } else {
    Mending mending = mend_file(path, {header, payload});
    // A file that cannot be kept is not written over.
    error = mending.error || mending.kept ? mending.error : std::make_error_code(std::errc::file_exists);
    *kept = std::move(mending.kept);
  }
  if (!error && written_checksum != nullptr) *written_checksum = checksum;
  return error;
}

SaveContent read_save_file(const std::filesystem::path& path, SaveFormat format) {
  // Bounded, so that a huge file is found damaged before it takes all memory, and never blocking on a named pipe.
  BoundedRead read = read_file(path, format.largest_file);
  if (read.error == std::errc::file_too_large) return {.status = SaveStatus::kDamaged};
  if (read.error == std::errc::no_such_file_or_directory || read.error == std::errc::not_a_directory) {
    return {.status = SaveStatus::kMissing};
  }
  if (read.error) return {.status = SaveStatus::kUnreadable};
  if (const SaveStatus status = check(read.content, format); status != SaveStatus::kOk) return {.status = status};
  // Members are initialised in this order, so both numbers are read before the content is moved
  // away.
  return {.version = number_at<std::uint32_t>(read.content, kVersionAt),
          .checksum = number_at<std::uint64_t>(read.content, kChecksumAt),
          .bytes = std::move(read.content)};
}

SaveReading read_save_file(const std::filesystem::path& path, SaveFormat format, LockStance stance,
                           const std::function<bool(const SaveContent&)>& take) {
  // `take` sees only sound content, which is gone once the attempt ends. It may be called a second
  // time after it refused.
  const auto attempt = [&] {
    const SaveContent content = read_save_file(path, format);
    return content.status == SaveStatus::kOk && !take(content) ? SaveStatus::kDamaged : content.status;
  };
  SaveReading reading{.status = attempt()};
  const auto settled = [&reading] {
    return reading.status == SaveStatus::kOk || reading.status == SaveStatus::kMissing;
  };
  if (settled()) return reading;

  std::optional<FileLock> lock;
  // A caller that holds the lock already read under it, so one attempt is enough.
  if (stance != LockStance::kHeld) {
    lock.emplace(path, FileLock::Mode::kExclusive,
                 stance == LockStance::kTake ? FileLock::kPatience : std::chrono::milliseconds(0));
    // Without the lock nothing is moved, whatever keeps it from being had.
    if (!lock->held()) {
      reading.lock_error = lock->error();
      return reading;
    }
    reading.status = attempt();
    if (settled()) return reading;
  }
  // The lock taken above lasts until the return, so it covers the move. Every refused file comes
  // here, one from a newer version included.
  reading.kept = set_aside(path);
  return reading;
}

std::uint64_t checksum(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

}  // namespace engine
