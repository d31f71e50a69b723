#include "engine/save_file.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <array>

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
  for (std::size_t index = 0; index < sizeof value; ++index) bytes += static_cast<char>(value >> (8 * index));
  return bytes;
}

template <class Number>
Number number_at(std::string_view bytes, std::size_t offset) {
  Number value = 0;
  for (std::size_t index = 0; index < sizeof value; ++index) {
    value |= Number{static_cast<unsigned char>(bytes[offset + index])} << (8 * index);
  }
  return value;
}

SaveStatus check(std::string_view bytes, SaveFormat format) {
  if (bytes.empty()) return SaveStatus::kEmpty;
  if (!format.magic.starts_with(bytes.substr(0, kChecksumAt))) return SaveStatus::kForeign;
  if (bytes.size() < kPayloadAt || bytes.size() - kPayloadAt < number_at<std::uint64_t>(bytes, kSizeAt)) {
    return SaveStatus::kCutShort;
  }
  if (checksum(bytes.substr(kVersionAt)) != number_at<std::uint64_t>(bytes, kChecksumAt)) return SaveStatus::kDamaged;
  if (number_at<std::uint32_t>(bytes, kVersionAt) > format.version) return SaveStatus::kNewer;
  return SaveStatus::kOk;
}

}  // namespace

std::string_view describe(SaveStatus status) {
  constexpr std::array kDescriptions{"sound",     "missing", "unreadable",          "empty", "not a saved game",
                                     "cut short", "damaged", "from a newer version"};
  return kDescriptions.at(static_cast<std::size_t>(status));
}

std::string_view SaveContent::payload() const {
  return bytes.empty() ? std::string_view() : std::string_view(bytes).substr(kPayloadAt);
}

// The payload is not copied: a late game's file runs to megabytes.
std::error_code write_save_file(const std::filesystem::path& path, SaveFormat format, std::string_view payload,
                                std::uint64_t* written_checksum) {
  std::string header = std::string(format.magic) + little_endian(std::uint64_t{0}) + little_endian(format.version) +
                       little_endian(std::uint64_t{payload.size()});
  XXH3_state_t sum;
  XXH3_64bits_reset(&sum);
  XXH3_64bits_update(&sum, header.data() + kVersionAt, header.size() - kVersionAt);
  XXH3_64bits_update(&sum, payload.data(), payload.size());
  const std::uint64_t checksum = XXH3_64bits_digest(&sum);
  header.replace(kChecksumAt, sizeof checksum, little_endian(checksum));
  const std::error_code error = replace_file(path, {header, payload});
  if (!error && written_checksum != nullptr) *written_checksum = checksum;
  return error;
}

SaveContent read_save_file(const std::filesystem::path& path, SaveFormat format) {
  std::error_code error;
  if (std::filesystem::file_size(path, error) > format.largest_file && !error) return {.status = SaveStatus::kDamaged};
  std::optional<std::string> bytes = read_file(path);
  if (!bytes) {
    const bool missing = std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found;
    return {.status = missing ? SaveStatus::kMissing : SaveStatus::kUnreadable};
  }
  if (const SaveStatus status = check(*bytes, format); status != SaveStatus::kOk) return {.status = status};
  return {.version = number_at<std::uint32_t>(*bytes, kVersionAt),
          .checksum = number_at<std::uint64_t>(*bytes, kChecksumAt),
          .bytes = std::move(*bytes)};
}

std::uint64_t checksum(std::string_view bytes) { return XXH3_64bits(bytes.data(), bytes.size()); }

}  // namespace engine
