/*
 * Writes money and progress through numbers, so both follow the device's separators.
 */
#include "company_core/company_game.h"

namespace company {

std::string CompanyGame::amount(Money value, std::string_view gap) const {
  return money_conversion(value).append(gap).append(waluta);
}

std::string CompanyGame::ukonczono(const Game& project) const {
  // completion() counts in shares of one: 0.375 becomes 37.5.
  return numbers.fixed(100 * project.completion(state), 1) + "%";
}

}  // namespace company
