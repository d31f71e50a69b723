#pragma once

#include <concepts>
#include <limits>

namespace common {

// A sum that stops at the limit of its type instead of overflowing. Totals that the rules keep, such as copies sold and
// money earned, are far below the limit in every game, but a file may start them anywhere.
template <std::signed_integral Integer>
constexpr Integer saturated_sum(Integer first, Integer second) {
  Integer sum = 0;
  if (!__builtin_add_overflow(first, second, &sum)) return sum;
  return second < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <std::signed_integral Integer>
constexpr Integer saturated_difference(Integer first, Integer second) {
  Integer difference = 0;
  if (!__builtin_sub_overflow(first, second, &difference)) return difference;
  return second > 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

}  // namespace common
