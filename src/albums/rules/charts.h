#pragma once

#include <string>

#include "label_core/label_game.h"

// The month's chart step: the label's albums, videos and tracks are ranked among the simulated competitors.
namespace label {

inline constexpr int kChartPlaces = 30;

// Values of MonthLedger::oplata.
inline constexpr int kLastMonthOfYear = 12;
inline constexpr int kYearTurn = 13;

// "performer: title"
std::string track_heading(const Track& track);

// Empties the last-round and current-year top lists.
void BoxOfficeBefore(LabelGame& game);
// Turns the year when it is due, plays the competitors' month and builds the top lists.
void BoxOfficeAction(LabelGame& game);
// Adds the month's new competitors.
void CreateElements(LabelGame& game);

}  // namespace label
