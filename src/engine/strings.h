#pragma once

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

// Without the white space around it.
std::string_view trimmed(std::string_view text);

void replace_all(std::string& text, std::string_view from, std::string_view to);

// Keeps empty pieces, so the result is never empty.
std::vector<std::string> split(std::string_view text, char separator);

// Nothing unless the whole text is a decimal integer.
std::optional<std::int64_t> parse_integer(std::string_view text);

// Makes a text safe to place inside colour markup.
std::string escape_markup(std::string_view text);

}  // namespace engine
