#pragma once

#include <string_view>
#include <utility>

#include "company_core/records/game.h"
#include "company_core/records/table.h"
#include "engine/strings.h"

namespace company {

// A sort key that orders records by name, as a Polish reader expects.
struct Alphabetical {
  friend bool operator<(Alphabetical left, Alphabetical right) {
    return engine::alphabetically_before(left.name, right.name);
  }
  friend bool operator>(Alphabetical left, Alphabetical right) { return right < left; }

  std::string_view name;
};

inline constexpr auto kByName = [](const auto& record) { return Alphabetical{record.name}; };

// The one direction that all sort buttons of a screen share. Every press reverses it.
class SortToggle {
 public:
  enum Direction : bool { kAscending, kDescending };

  explicit SortToggle(Direction first) : descending_(first) {}

  // Sorts each collection by the same key.
  template <class Key, class... Records>
  void sort(Key key, Records&... records) {
    (arrange(key, records), ...);
    flip();
  }

  template <class Key, class Records>
  void arrange(Key key, Records& records) const {
    descending_ ? sort_descending(records, key) : sort_ascending(records, key);
  }
  void flip() { descending_ = !descending_; }
  // The direction of the last sort, which the next one reverses.
  bool last_descending() const { return !descending_; }

 private:
  bool descending_;
};

// The columns of every list of released games.
enum GameColumn : int { kGameName, kGameRating, kGameSold, kGameProfit };

template <class... Games>
void game_sort(SortToggle& toggle, int column, Games&... games) {
  if (column == kGameName) toggle.sort(kByName, games...);
  if (column == kGameRating) toggle.sort(&Game::quality, games...);
  if (column == kGameSold) toggle.sort(&Game::sold, games...);
  if (column == kGameProfit) toggle.sort(&Game::profit_count, games...);
}

template <class Record>
Table<Record> table_of(const std::vector<std::shared_ptr<Record>>& records) {
  Table<Record> table;
  for (const auto& record : records) add(table, record);
  return table;
}

}  // namespace company
