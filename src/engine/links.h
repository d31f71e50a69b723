#pragma once

#include <memory>

// How a record's serialize() says that a shared pointer may be unset. A plain shared pointer must name a record when a
// file is read, and one that names none is damage; these say when it may be empty instead, and write it alike.
namespace engine {

enum class LinkRule : unsigned char {
  kSet,          // a plain shared pointer
  kOptional,     // may be unset anywhere
  kSetWhen,      // must be set while a flag that was read before it is set
  kPlaceholder,  // unset only in a placeholder: see unless_placeholder()
};

template <class T>
struct Link {
  std::shared_ptr<T>& pointer;
  LinkRule rule = LinkRule::kSet;
  const bool* flag = nullptr;  // of kSetWhen
  bool placeholder_allowed = false;

  template <class Archive>
  void save(Archive& archive) const {
    archive(pointer);
  }
  template <class Archive>
  void load(Archive& archive) {
    archive.read_link(*this);
  }
};

// May be unset in any game.
template <class T>
Link<T> optional_link(std::shared_ptr<T>& pointer) {
  return {pointer, LinkRule::kOptional};
}

// Set whenever `flag`, which serialize() reads first, is set.
template <class T>
Link<T> link_if(const bool& flag, std::shared_ptr<T>& pointer) {
  return {pointer, LinkRule::kSetWhen, &flag};
}

// Unset only in a placeholder record, which stands where there is no such thing yet: a record that leaves such a link
// unset is a placeholder, and may only stand behind a pointer that may_be_placeholder() allows. The rules reach the
// links of every other record of its type without a check.
template <class T>
Link<T> unless_placeholder(std::shared_ptr<T>& pointer) {
  return {pointer, LinkRule::kPlaceholder};
}

// Set, though the record it names may be a placeholder.
template <class T>
Link<T> may_be_placeholder(std::shared_ptr<T>& pointer) {
  return {pointer, LinkRule::kSet, nullptr, true};
}

// Unset, or a record that may be a placeholder.
template <class T>
Link<T> optional_placeholder(std::shared_ptr<T>& pointer) {
  return {pointer, LinkRule::kOptional, nullptr, true};
}

}  // namespace engine
