#pragma once

#include <cstdint>
#include <optional>

namespace bots {

using Score = std::optional<std::int64_t>;

inline Score score_if(bool counts, std::int64_t score) { return counts ? Score(score) : std::nullopt; }

// The position of the first record with the highest score; a record without a score does not count.
template <class Table, class Scoring>
std::optional<int> best_of(const Table& table, Scoring score) {
  std::optional<int> best;
  Score best_score;
  for (int position = 0; position < table.size(); ++position) {
    const Score each = score(*table.nth(position));
    if (each <= best_score) continue;
    best = position;
    best_score = each;
  }
  return best;
}

}  // namespace bots
