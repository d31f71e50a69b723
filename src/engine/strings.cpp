#include "engine/strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

namespace engine {
namespace {

struct AccentedLetter {
  std::string_view upper;
  std::string_view lower;
  std::string_view sort_key;  // "~" sorts after every plain letter
};

constexpr std::array<AccentedLetter, 9> kPolishLetters{{{"Ą", "ą", "a~"},
                                                        {"Ć", "ć", "c~"},
                                                        {"Ę", "ę", "e~"},
                                                        {"Ł", "ł", "l~"},
                                                        {"Ń", "ń", "n~"},
                                                        {"Ó", "ó", "o~"},
                                                        {"Ś", "ś", "s~"},
                                                        {"Ź", "ź", "z~"},
                                                        {"Ż", "ż", "{~"}}};

bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

std::string sort_key(std::string_view text) {
  std::string key = to_lower(text);
  for (const AccentedLetter& letter : kPolishLetters) replace_all(key, letter.lower, letter.sort_key);
  return key;
}

}  // namespace

int count_characters(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, starts_character)); }

std::string first_characters(std::string_view text, int count) {
  const auto* end = std::ranges::find_if(text, [&](char byte) { return starts_character(byte) && count-- <= 0; });
  return {text.begin(), end};
}

std::string to_lower(std::string_view text) {
  std::string lower(text);
  for (char& byte : lower) {
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
  }
  for (const AccentedLetter& letter : kPolishLetters) replace_all(lower, letter.upper, letter.lower);
  return lower;
}

bool alphabetically_before(std::string_view left, std::string_view right) { return sort_key(left) < sort_key(right); }

bool is_utf8(std::string_view bytes) {
  constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
  while (!bytes.empty()) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = std::max<std::size_t>(ones, 1);
    if (ones == 1 || length > 4 || length > bytes.size()) return false;
    char32_t code = lead & (0x7FU >> ones);
    for (const char byte : bytes.substr(1, length - 1)) {
      if (starts_character(byte)) return false;
      code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    }
    if (code < kSmallestOfLength.at(length) || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::optional<std::int64_t> parse_integer(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::string escape_markup(std::string_view text) {
  std::string escaped(text);
  replace_all(escaped, "&", "&amp;");
  replace_all(escaped, "<", "&lt;");
  replace_all(escaped, ">", "&gt;");
  return escaped;
}

}  // namespace engine
