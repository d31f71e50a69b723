/*
 * Maps a genre code to its upper-case name through a table in MusicGenre order.
 */
#pragma once

#include <string_view>

#include "label_core/records/basics.h"
#include "label_core/records/table.h"

namespace label {

// Empty for an unknown code.
constexpr std::string_view name_of_genre(int genre) {
  constexpr std::array<std::string_view, kGenreCount> kNames{"RAP", "ELECTRONIC", "POP", "REGGAE", "ROCK", "METAL"};
  // Codes start at 1, so kPop, which is 3, reads position 2.
  return entry_or(kNames, genre - 1);
}

}  // namespace label
