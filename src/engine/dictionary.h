#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The id that a record kept in a dictionary carries: each is kept under its own id.
template <class Value>
const int& own_id(const Value& value) {
  if constexpr (requires { value->id; }) {
    return value->id;
  } else {
    return value.id;
  }
}

// Values by id, in insertion order, with cheap access by position. Iterating gives (id, value) pairs.
template <class Value>
class Dictionary {
 public:
  using Entry = std::pair<int, Value>;

  int size() const { return static_cast<int>(map_.size()); }
  bool empty() const { return map_.empty(); }
  bool contains(int id) const { return map_.contains(id); }
  bool has_position(int position) const { return position >= 0 && position < size(); }

  // These throw std::out_of_range.
  Value& at(int id) { return map_.at(id); }
  const Value& at(int id) const { return map_.at(id); }
  Value& nth(int position) { return at(nth_id(position)); }
  const Value& nth(int position) const { return entry(position).second; }
  int nth_id(int position) const { return entry(position).first; }

  // These give an empty value (a null pointer) for what is not there.
  Value get(int id) const { return contains(id) ? at(id) : Value{}; }
  Value get_nth(int position) const { return has_position(position) ? nth(position) : Value{}; }

  // A new id goes last; a known one keeps its place.
  Value& set(int id, Value value) { return map_.insert_or_assign(id, std::move(value)).first.value(); }
  bool remove(int id) { return map_.erase(id) != 0; }
  void clear() { map_.clear(); }

  auto begin() const { return map_.values_container().begin(); }
  auto end() const { return map_.values_container().end(); }
  auto values() const { return std::ranges::subrange(begin(), end()) | std::views::values; }

  // A copy of the values, for a walk that changes the dictionary.
  std::vector<Value> snapshot() const {
    std::vector<Value> copy;
    copy.reserve(map_.size());
    for (const Entry& each : *this) copy.push_back(each.second);
    return copy;
  }

  // Stable in both directions: equal values keep their order under std::greater too.
  template <class Key, class Order = std::less<>>
  void sort_by(Key key, Order order = {}) {
    std::vector<Entry> entries(begin(), end());
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& left, const Entry& right) {
      return order(std::invoke(key, left.second), std::invoke(key, right.second));
    });
    assign(entries);
  }

  template <class Archive>
  void save(Archive& archive) const {
    archive(map_.values_container());
  }

  // A file holds each value under its own id, once, and anything else is damage: the rules find a record by the id it
  // carries in the tables that keep it.
  template <class Archive>
  void load(Archive& archive) {
    std::vector<Read> entries;
    archive(entries);
    map_.clear();
    map_.reserve(entries.size());
    for (Read& each : entries) {
      if (!map_.try_emplace(each.id, std::move(each.value)).second) {
        damaged(archive, "id " + std::to_string(each.id) + " kept twice");
      }
    }
  }

 private:
  // An archive that can tell damage apart from bytes that cannot be read is told; any other throws.
  template <class Archive>
  static void damaged(Archive& archive, const std::string& what) {
    if constexpr (requires { archive.damage(what); }) {
      archive.damage(what);
    } else {
      throw std::invalid_argument(what);
    }
  }

  // An entry as a file holds it: the id, then the value, as a pair is written.
  struct Read {
    int id = 0;
    Value value{};

    template <class Archive>
    void load(Archive& archive) {
      archive(id, value);
      if constexpr (requires { value == nullptr; }) {
        if (value == nullptr) return;  // damage that the archive has been told of
      }
      const int& carried = own_id(value);
      if (carried != id) {
        damaged(archive, "a record of id " + std::to_string(carried) + " kept under " + std::to_string(id));
      }
      if constexpr (requires { archive.entry_read(carried); }) archive.entry_read(carried);
    }
  };

  const Entry& entry(int position) const { return map_.values_container().at(static_cast<std::size_t>(position)); }

  void assign(std::vector<Entry>& entries) {
    map_.clear();
    map_.reserve(entries.size());
    for (Entry& each : entries) set(each.first, std::move(each.second));
  }

  tsl::ordered_map<int, Value, std::hash<int>, std::equal_to<>, std::allocator<Entry>, std::vector<Entry>> map_;
};

}  // namespace engine
