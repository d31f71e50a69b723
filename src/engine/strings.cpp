/*
 * Cleans, measures, compares and splits UTF-8 text without using a locale. The character tests
 * rest on category_of, which looks a code up in the table from categories.inc. typed_name and
 * stacked_accents both walk the text with for_each_character and count through accents_after, so
 * they agree on what one letter carries. count_characters and first_characters look only at lead
 * bytes and so expect valid text. Lower case and Polish order share one letter table, applied with
 * replace_all.
 */
#include "engine/strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <span>

namespace engine {
namespace {

struct AccentedLetter {
  std::string_view upper;
  std::string_view lower;
  std::string_view sort_key;  // "~" sorts after every plain letter
};

// "ż" becomes "{~" because "z~" is taken by "ź" and "{" is the byte after "z", which gives the
// order z, ź, ż.
constexpr std::array<AccentedLetter, 9> kPolishLetters{{{"Ą", "ą", "a~"},
                                                        {"Ć", "ć", "c~"},
                                                        {"Ę", "ę", "e~"},
                                                        {"Ł", "ł", "l~"},
                                                        {"Ń", "ń", "n~"},
                                                        {"Ó", "ó", "o~"},
                                                        {"Ś", "ś", "s~"},
                                                        {"Ź", "ź", "z~"},
                                                        {"Ż", "ż", "{~"}}};

struct CategoryRun {
  char32_t first;
  char32_t last;
  Category category;
};

#include "engine/categories.inc"

// Continuation bytes have the form 10xxxxxx. "ł" is C5 82: C5 passes and 82 does not, so it counts
// once.
bool starts_character(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

bool is_break(char32_t code) {
  return code == '\t' || code == '\n' || code == '\r' || code == 0x85 || code == 0x2028 || code == 0x2029;
}

// Belongs to the character before it: a mark, a joiner, a variation selector, a skin tone or a tag of a flag.
bool extends(char32_t code) {
  return is_mark(code) || code == 0x200C || code == 0x200D || (code >= 0x1F3FB && code <= 0x1F3FF) ||
         (code >= 0xE0020 && code <= 0xE007F);
}

// The accents stacked on the last letter, once `code` follows those counted. What draws nothing, and a mark beside
// the letter, leave the next accent on the letter too.
int accents_after(int accents, char32_t code) {
  if (is_accent(code)) return accents + 1;
  return draws_nothing(code) || category_of(code) == Category::kSpacingMark ? accents : 0;
}

// Two of these make one flag.
bool is_regional_indicator(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

std::string sort_key(std::string_view text) {
  std::string key = to_lower(text);
  for (const AccentedLetter& letter : kPolishLetters) replace_all(key, letter.lower, letter.sort_key);
  return key;
}

}  // namespace

// The last run that starts at or before the code is the one candidate, so the runs must be sorted
// by `first` and must not overlap. A code in the gap after that run gets kOther.
Category category_of(char32_t code) {
  const auto* run = std::ranges::upper_bound(kCategoryRuns, code, {}, &CategoryRun::first);
  return run != std::begin(kCategoryRuns) && code <= (run - 1)->last ? (run - 1)->category : Category::kOther;
}

// The joiners 0x200C and 0x200D are not listed, so joined emoji survive. The mask catches the last
// two codes of each plane: 0x1FFFF & 0xFFFE is 0xFFFE.
bool is_kept_out_of_names(char32_t code) {
  const Category category = category_of(code);
  return category == Category::kControl || category == Category::kLineSeparator ||
         category == Category::kParagraphSeparator || code == 0x061C || code == 0x200B || code == 0x200E ||
         code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF ||
         (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFEU) == 0xFFFEU || (code >= 0xFFF9 && code <= 0xFFFB) ||
         code == 0xE0001;
}

// Format characters, and the rest of Unicode's default-ignorable characters: the combining grapheme joiner, the
// Hangul and Khmer fillers, Mongolian and other variation selectors, and the codes kept for more of them.
bool draws_nothing(char32_t code) {
  constexpr std::array<std::pair<char32_t, char32_t>, 10> kIgnorable{{{0x034F, 0x034F},
                                                                      {0x115F, 0x1160},
                                                                      {0x17B4, 0x17B5},
                                                                      {0x180B, 0x180F},
                                                                      {0x2065, 0x2065},
                                                                      {0x3164, 0x3164},
                                                                      {0xFE00, 0xFE0F},
                                                                      {0xFFA0, 0xFFA0},
                                                                      {0xFFF0, 0xFFF8},
                                                                      {0xE0000, 0xE0FFF}}};
  return category_of(code) == Category::kFormat || std::ranges::any_of(kIgnorable, [&](const auto& range) {
           return code >= range.first && code <= range.second;
         });
}

bool is_mark(char32_t code) {
  const Category category = category_of(code);
  return category == Category::kNonspacingMark || category == Category::kSpacingMark ||
         category == Category::kEnclosingMark;
}

// The draws_nothing test is needed because variation selectors and the grapheme joiner are
// nonspacing marks themselves.
bool is_accent(char32_t code) {
  const Category category = category_of(code);
  return (category == Category::kNonspacingMark || category == Category::kEnclosingMark) && !draws_nothing(code);
}

int stacked_accents(std::string_view text) {
  int most = 0;
  int accents = 0;
  for_each_character(text, [&](std::string_view, std::optional<char32_t> code) {
    accents = code ? accents_after(accents, *code) : 0;
    most = std::max(most, accents);
  });
  return most;
}

int count_characters(std::string_view text) { return static_cast<int>(std::ranges::count_if(text, starts_character)); }

std::string first_characters(std::string_view text, int count) {
  // The count falls only at a lead byte, so the cut lies between characters: for "łk" and 1, "ł"
  // uses up the count and the search stops at "k".
  const auto* end = std::ranges::find_if(text, [&](char byte) { return starts_character(byte) && count-- <= 0; });
  return {text.begin(), end};
}

std::string typed_name(std::string_view text, int count) {
  struct Character {
    std::string_view bytes;
    char32_t code;
  };
  std::vector<Character> kept;
  int accents = 0;
  for_each_character(text, [&](std::string_view bytes, std::optional<char32_t> code) {
    // Breaks come before the test below, which would drop them and run two words together.
    if (code && is_break(*code)) {
      // The entry writes a blank but keeps the break's code, so "\r\n" gives one blank while a
      // typed blank beside it stays.
      if (kept.empty() || !is_break(kept.back().code)) kept.push_back({" ", *code});
      accents = 0;
      return;
    }
    if (!code || is_kept_out_of_names(*code)) return;
    // Dropped accents still raise the count, so with a limit of 4 the fifth and the sixth both go.
    accents = accents_after(accents, *code);
    if (accents <= kMostAccents) kept.push_back({bytes, *code});
  });
  std::size_t size = std::min(kept.size(), static_cast<std::size_t>(std::max(count, 0)));
  // kept[size] is the first character left out. While it belongs to the one before, or that one is
  // a joiner waiting for it, the cut moves back: "a", "e", accent, cut at 2, leaves "a".
  if (size < kept.size()) {
    while (size > 0 && (extends(kept[size].code) || kept[size - 1].code == 0x200D)) --size;
    // Indicators pair up from the start of their row. With two flags cut at 3, three indicators
    // stand before the cut, an odd number, so the half flag goes and 2 remain.
    std::size_t indicators = 0;
    while (indicators < size && is_regional_indicator(kept[size - 1 - indicators].code)) ++indicators;
    if (is_regional_indicator(kept[size].code) && indicators % 2 == 1) --size;
  }
  std::string name;
  for (const Character& character : std::span(kept).first(size)) name += character.bytes;
  return name;
}

std::string to_lower(std::string_view text) {
  std::string lower(text);
  // Bytes of multi-byte characters are 0x80 or above, so this loop leaves them to the table.
  for (char& byte : lower) {
    if (byte >= 'A' && byte <= 'Z') byte = static_cast<char>(byte - 'A' + 'a');
  }
  for (const AccentedLetter& letter : kPolishLetters) replace_all(lower, letter.upper, letter.lower);
  return lower;
}

// "łan" becomes "l~an" and sorts after "lzz", since "~" is above "z". Texts that differ only in
// case have equal keys, so neither comes before the other.
bool alphabetically_before(std::string_view left, std::string_view right) { return sort_key(left) < sort_key(right); }

bool is_utf8(std::string_view bytes) {
  // Indexed by length, this refuses overlong forms: C0 80 decodes to 0, below the 0x80 that two
  // bytes must reach.
  constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, 0x10000};
  while (!bytes.empty()) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    const std::size_t length = std::max<std::size_t>(ones, 1);
    // A single leading 1 bit marks a continuation byte, which cannot lead. The last test catches a
    // character cut off at the end and must precede reading its bytes.
    if (ones == 1 || length > 4 || length > bytes.size()) return false;
    // The mask removes the length bits: C5 82 gives 5, then 5 << 6 | 2, which is 0x142, "ł".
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
  // For nothing but white space the search gives npos, so min removes the whole text; below, npos
  // + 1 wraps to 0 and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

// The search goes on behind the inserted text, so `to` may contain `from`. `from` must not be
// empty, or the loop would not end.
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

// from_chars takes a leading minus but no plus or blank. "12a" stops early, and an empty or
// overflowing number reports an error; each gives nothing.
std::optional<std::int64_t> parse_integer(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

std::string escape_markup(std::string_view text) {
  std::string escaped(text);
  // The ampersand goes first; otherwise the "&lt;" made from "<" would turn into "&amp;lt;".
  replace_all(escaped, "&", "&amp;");
  replace_all(escaped, "<", "&lt;");
  replace_all(escaped, ">", "&gt;");
  return escaped;
}

}  // namespace engine
