#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

// What the charts, the streaming platform and the awards rank with.
namespace label {

// Largest first; equal entries keep their order.
template <class Entry, class Key>
void rank_by(std::vector<Entry>& entries, Key key) {
  std::ranges::stable_sort(entries, std::greater<>{}, key);
}

// The first places, or as many as there are.
template <class Entry>
std::span<const Entry> first_places(const std::vector<Entry>& entries, std::size_t places) {
  return std::span(entries).first(std::min(places, entries.size()));
}

}  // namespace label
