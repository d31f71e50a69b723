#include "company_core/records/accounts.h"

#include <cmath>

namespace company {

Money Credit::rata_count() const {
  const auto principal = static_cast<double>(amount());
  const double interest = oprocentowanie / 100.0 * principal;
  return std::llrint((interest + principal) / ilosc_rat);  // halves go to the even neighbour
}

}  // namespace company
