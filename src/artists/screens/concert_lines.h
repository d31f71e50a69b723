/*
 * Formats concerts and albums as short display strings, with amounts shortened by the game's own
 * number formatter.
 */
#pragma once

#include <string>

#include "label_core/label_game.h"

namespace label {

// How the tour screens write amounts.
inline std::string tour_amount(const LabelGame& game, common::Amount value) {
  return game.numbers.money_conversion(value, common::kShortBAbove50k);
}

// Starts with a space, so that it can follow a capacity directly: round 2 gives " (ROUND: 2)".
inline std::string concert_round(const Tour& concert) { return " (ROUND: " + std::to_string(concert.round) + ")"; }

inline std::string concert_line(const LabelGame& game, const Tour& concert) {
  return concert.name + "\nCapacity: " + tour_amount(game, concert.capicity) + concert_round(concert);
}

// The album must have its performer set.
inline std::string tour_name(const Plyta& album) { return album.wykonawca->name + " : " + album.name; }

}  // namespace label
