/*
 * Reads a cereal archive from a string of bytes and throws BrokenGraph when the bytes run out, a
 * count is too large or an object id does not fit. Shared objects are kept by id, so that a later
 * link finds the one already read. If a map is given, the positions of links and own ids are noted
 * in it along the way.
 */
#include "engine/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

CheckedInput::CheckedInput(std::string_view bytes, GraphMap* map)
    : cereal::InputArchive<CheckedInput, cereal::AllowEmptyClassElision>(this), bytes_(bytes), map_(map) {
  bool little_endian = false;
  read_number(little_endian);
  // A set flag on a little-endian machine makes both sides equal and nothing is swapped; a cleared
  // flag there means swapping.
  swap_ = little_endian != (std::endian::native == std::endian::little);
}

void CheckedInput::read(void* data, std::size_t size, std::size_t width) {
  if (size > left()) throw BrokenGraph("cut short");
  if (size == 0) return;  // an empty list has no storage to copy into
  // The position is noted under the target's address before read_ moves on, so that entry_read can
  // find where an id came from.
  if (map_ != nullptr) read_into_[data] = read_;
  auto* bytes = static_cast<unsigned char*>(data);
  std::memcpy(bytes, bytes_.data() + read_, size);
  read_ += size;
  if (swap_ && width > 1) {
    // Each element is reversed on its own: 8 bytes of width 4 become two reversed groups, not one.
    for (std::size_t at = 0; at + width <= size; at += width) std::reverse(bytes + at, bytes + at + width);
  }
}

std::uint64_t CheckedInput::read_count(std::size_t element_bytes) {
  std::uint64_t count = 0;
  read_number(count);
  // Dividing avoids the overflow that multiplying a huge count could cause. With 10 bytes left and
  // 4 for each element, 2 passes and 3 throws. element_bytes must not be 0.
  if (count > left() / element_bytes) throw BrokenGraph("a count of " + std::to_string(count));
  return count;
}

CheckedInput::Shared& CheckedInput::remember(std::uint32_t id, std::shared_ptr<void> object, std::type_index type) {
  const auto [place, added] = objects_.try_emplace(id, Shared{.object = std::move(object), .type = type});
  if (id == 0 || !added) throw BrokenGraph("object " + std::to_string(id) + " given twice");
  return place->second;
}

CheckedInput::Shared& CheckedInput::recall(std::uint32_t id, std::type_index type) {
  const auto found = objects_.find(id);
  if (found == objects_.end()) throw BrokenGraph("object " + std::to_string(id) + " unknown");
  // The object is stored as a void pointer, so this comparison is all that keeps a caller from
  // casting it to a wrong type.
  if (found->second.type != type) throw BrokenGraph("object " + std::to_string(id) + " of another type");
  return found->second;
}

void CheckedInput::unset(LinkRule rule, const bool* flag) {
  switch (rule) {
    case LinkRule::kOptional:
      return;
    case LinkRule::kSetWhen:
      // This rule needs a flag that is not null; the link may be unset only while the flag is
      // false.
      if (!*flag) return;
      break;
    case LinkRule::kPlaceholder:
      // Only a record that is shared can be a placeholder, since only a pointer can say that it may name one.
      if (reading_.empty()) break;
      reading_.back()->placeholder = true;
      return;
    case LinkRule::kSet:
      break;
  }
  damage("an unset link where a record must be");
}

void CheckedInput::damage(const std::string& what) {
  // While apart_ is not 0, damage is counted and reading goes on.
  if (apart_ == 0) throw BrokenGraph(what);
  ++damage_;
}

std::size_t CheckedInput::note_reference(std::size_t at, std::uint32_t id) {
  if (map_ == nullptr) return 0;
  // The top bit marks an object's first appearance: 0x80000005 is object 5 with first set. The end
  // is provisional until end_reference moves it. An index is returned because a growing vector may
  // move its elements.
  map_->references.push_back({.at = at,
                              .end = read_,
                              .object = id & ~cereal::detail::msb_32bit,
                              .first = (id & cereal::detail::msb_32bit) != 0});
  return map_->references.size() - 1;
}

void CheckedInput::end_reference(std::size_t mapped) {
  if (map_ != nullptr) map_->references[mapped].end = read_;
}

void CheckedInput::entry_read(const int& own_id) {
  if (map_ == nullptr) return;
  if (const auto found = read_into_.find(&own_id); found != read_into_.end()) map_->own_ids.push_back(found->second);
}

}  // namespace engine
