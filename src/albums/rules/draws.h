#pragma once

#include <cstdint>

#include "engine/random.h"

// The pieces that the album tables are made of.
namespace label {

// Both ends are included.
struct Span {
  int low = 0;
  int high = 0;

  int draw(engine::Random& random) const { return random.between(low, high); }
};

// A row that holds from a threshold up to the next row's.
template <class Value>
struct From {
  std::int64_t threshold;
  Value value;
};

// The value of the last row whose threshold is reached, or `otherwise` below the first. The rows ascend.
template <class Rows, class Value = decltype(Rows::value_type::value)>
constexpr Value reached(const Rows& rows, std::int64_t figure, Value otherwise = {}) {
  for (const auto& row : rows) {
    if (figure >= row.threshold) otherwise = row.value;
  }
  return otherwise;
}

}  // namespace label
