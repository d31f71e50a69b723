#pragma once

#include <array>
#include <cstddef>

namespace label {

// The table's entry at `index`, or `otherwise` when there is none.
template <class T, std::size_t N>
constexpr T entry_or(const std::array<T, N>& table, int index, const T& otherwise = {}) {
  return index >= 0 && index < static_cast<int>(N) ? table[static_cast<std::size_t>(index)] : otherwise;
}

}  // namespace label
