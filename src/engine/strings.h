#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 throughout.
namespace engine {

int count_characters(std::string_view text);
std::string first_characters(std::string_view text, int count);

// Knows the letters of English and Polish.
std::string to_lower(std::string_view text);

// Alphabetical order as a Polish reader expects it: case does not matter, and "ł" follows "l".
bool alphabetically_before(std::string_view left, std::string_view right);

bool is_utf8(std::string_view bytes);

// Calls `each` with every character and its code, or with nothing for a byte that starts no valid one.
template <class Each>
void for_each_character(std::string_view text, Each each);

// What a name may hold of a typed or pasted text, at most `count` characters of it. Line breaks and tabs become one
// blank; control characters, the marks, embeddings, overrides and isolates of bidirectional text, invisible
// formatting and bytes that are not UTF-8 go, and so do the accents stacked on one letter beyond kMostAccents.
// A cut leaves no letter without its accents and no emoji without its parts.
std::string typed_name(std::string_view text, int count);

// The general categories of Unicode that names are checked by; every other character is of kOther.
enum class Category {
  kOther,
  kControl,
  kFormat,
  kNonspacingMark,
  kSpacingMark,
  kEnclosingMark,
  kSpaceSeparator,
  kLineSeparator,
  kParagraphSeparator,
};
Category category_of(char32_t code);

// What a name leaves out, and the server refuses in a name or a text of a page: control characters, line and
// paragraph breaks, the marks, embeddings, overrides and isolates of bidirectional text, what draws nothing and joins
// nothing (zero-width blanks, invisible operators, byte-order marks), and the codes that are not characters at all.
bool is_kept_out_of_names(char32_t code);
// Whether the character draws nothing and holds no place of its own, as format characters, joiners, variation
// selectors, fillers and the other characters that fonts leave out.
bool draws_nothing(char32_t code);
// Whether the character is a mark, drawn with the letter before it.
bool is_mark(char32_t code);

// The accents that writing stacks on one letter at most: Vietnamese and Thai stack two, and Hebrew with its
// cantillation three.
inline constexpr int kMostAccents = 4;
// Whether the character is an accent stacked over, under or around the letter before it: a mark that takes no width
// of its own, of any script, and draws something.
bool is_accent(char32_t code);
// The most accents stacked on one letter anywhere in the text, counting through the characters between them that
// draw nothing, such as joiners, and through the marks that stand beside the letter, such as many vowel signs.
int stacked_accents(std::string_view text);

// Without the white space around it.
std::string_view trimmed(std::string_view text);

void replace_all(std::string& text, std::string_view from, std::string_view to);

// Keeps empty pieces, so the result is never empty.
std::vector<std::string> split(std::string_view text, char separator);

// Nothing unless the whole text is a decimal integer.
std::optional<std::int64_t> parse_integer(std::string_view text);

// Makes a text safe to place inside colour markup.
std::string escape_markup(std::string_view text);

template <class Each>
void for_each_character(std::string_view text, Each each) {
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::max(std::countl_one(lead), 1);
    const std::string_view character = text.substr(0, length);
    if (!is_utf8(character)) {
      each(text.substr(0, 1), std::optional<char32_t>());
      text.remove_prefix(1);
      continue;
    }
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (const char byte : character.substr(1)) code = code << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
    each(character, std::optional(code));
    text.remove_prefix(length);
  }
}

}  // namespace engine
