/*
 * Maps rounds, one per month, to calendar years, with round 0 as January of `kFirstYear`.
 */
#pragma once

#include <string>
#include <string_view>

namespace company {

inline constexpr int kFirstYear = 2015;
inline constexpr int kFinalYear = 2050;
inline constexpr int kMonthsPerYear = 12;

// Round 11 is still 2015; round 12 starts 2016.
constexpr int year_of_round(int round) { return round / kMonthsPerYear + kFirstYear; }

// Round 1 is "Luty  2015".
std::string date_to_view(int round, std::string_view gap = "  ");

}  // namespace company
