#include "engine/strings.h"

#include <algorithm>
#include <array>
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

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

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
