#pragma once

#include <string_view>

#include "label_core/label_game.h"

namespace label {

struct YearRating {
  std::string_view letter;
  std::string_view sprite;
  int bonus = 0;  // percent; only shown
};

// Moves the three year summaries on by one year.
void summary_last_year(LabelGame& game);

// Rates last year's sales against the month and level of this moment, and notes the result in the summary.
YearRating rate_last_year(LabelGame& game);

// The album to show on last year's summary; null when there is none.
PlytaPtr album_of_last_year(const LabelGame& game);

}  // namespace label
