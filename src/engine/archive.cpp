#include "engine/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

CheckedInput::CheckedInput(std::string_view bytes)
    : cereal::InputArchive<CheckedInput, cereal::AllowEmptyClassElision>(this), bytes_(bytes) {
  bool little_endian = false;
  read_number(little_endian);
  swap_ = little_endian != (std::endian::native == std::endian::little);
}

void CheckedInput::read(void* data, std::size_t size, std::size_t width) {
  if (size > left()) throw BrokenGraph("cut short");
  if (size == 0) return;  // an empty list has no storage to copy into
  auto* bytes = static_cast<unsigned char*>(data);
  std::memcpy(bytes, bytes_.data() + read_, size);
  read_ += size;
  if (swap_ && width > 1) {
    for (std::size_t at = 0; at + width <= size; at += width) std::reverse(bytes + at, bytes + at + width);
  }
}

std::uint64_t CheckedInput::read_count(std::size_t element_bytes) {
  std::uint64_t count = 0;
  read_number(count);
  if (count > left() / element_bytes) throw BrokenGraph("a count of " + std::to_string(count));
  return count;
}

void CheckedInput::remember(std::uint32_t id, std::shared_ptr<void> object, std::type_index type) {
  if (id == 0 || !objects_.try_emplace(id, Shared{std::move(object), type}).second) {
    throw BrokenGraph("object " + std::to_string(id) + " given twice");
  }
}

std::shared_ptr<void> CheckedInput::recall(std::uint32_t id, std::type_index type) const {
  if (id == 0) return nullptr;
  const auto found = objects_.find(id);
  if (found == objects_.end()) throw BrokenGraph("object " + std::to_string(id) + " unknown");
  if (found->second.type != type) throw BrokenGraph("object " + std::to_string(id) + " of another type");
  return found->second.object;
}

}  // namespace engine
