/*
 * Words a round as a Polish month name and a year, with the caller's gap between them.
 */
#include "company_core/records/calendar.h"

#include <algorithm>
#include <array>

namespace company {
namespace {

constexpr std::array<std::string_view, kMonthsPerYear> month_pl{"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                                                                "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                                                                "Wrzesień", "Październik", "Listopad", "Grudzień"};

}  // namespace

std::string date_to_view(int round, std::string_view gap) {
  // Round 13 gives index 1, "Luty", of 2016. The clamp keeps a negative round from producing a
  // negative remainder and an index outside the table.
  const auto month = static_cast<std::size_t>(std::max(round, 0) % kMonthsPerYear);
  return std::string(month_pl[month]).append(gap).append(std::to_string(year_of_round(round)));
}

}  // namespace company
