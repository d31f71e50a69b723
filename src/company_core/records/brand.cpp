/*
 * Picks a brand's best title; on equal quality the earliest in `titles` wins.
 */
#include "company_core/records/brand.h"

#include <algorithm>

namespace company {

std::string Brand::best_game() const {
  if (titles.empty()) return "N/A";
  return (*std::ranges::max_element(titles, {}, &Game::quality))->name;
}

}  // namespace company
