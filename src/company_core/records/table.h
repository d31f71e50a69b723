/*
 * Fills, filters and sorts collections of shared records, both tables keyed by id and plain lists.
 * The two direction functions pass a comparison to the sort_records overload that fits the
 * collection, and that overload applies the key to the record behind each pointer. Filtering
 * copies pointers only, so a change made through a filtered list shows in the table too.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "company_core/records/types.h"

namespace company {

template <class Record>
void add(Table<Record>& table, const std::shared_ptr<Record>& record) {
  table.set(record->id, record);
}

// The result keeps the order of values() and is empty when nothing matches.
template <class Record, class Predicate>
std::vector<std::shared_ptr<Record>> records_if(const Table<Record>& table, Predicate wanted) {
  std::vector<std::shared_ptr<Record>> found;
  for (const auto& record : table.values()) {
    if (std::invoke(wanted, *record)) found.push_back(record);
  }
  return found;
}

// Stable sorts of a table or a list. The key is a member of the record or a function of it.
template <class Record, class Key, class Order>
void sort_records(Table<Record>& table, Key key, Order order) {
  table.sort_by([&key](const auto& record) { return std::invoke(key, *record); }, order);
}

template <class Record, class Key, class Order>
void sort_records(std::vector<std::shared_ptr<Record>>& list, Key key, Order order) {
  std::ranges::stable_sort(list, order, [&key](const auto& record) { return std::invoke(key, *record); });
}

template <class Records, class Key>
void sort_ascending(Records& records, Key key) {
  sort_records(records, key, std::less<>{});
}

// Not the ascending result reversed: equal keys keep their earlier order, so 2a, 1, 2b becomes 2a,
// 2b, 1.
template <class Records, class Key>
void sort_descending(Records& records, Key key) {
  sort_records(records, key, std::greater<>{});
}

}  // namespace company
