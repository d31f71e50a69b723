#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/array.hpp>
#include <cereal/types/deque.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Turns an object graph into bytes and back; an object behind several shared pointers comes back shared.
// Slow to compile: include it only in the one source file that reads and writes a save.
namespace engine {

namespace archive_detail {

// Saves run to megabytes, so the bytes go straight into the string that is handed back.
class Appender final : public std::streambuf {
 public:
  explicit Appender(std::string& bytes) : bytes_(bytes) {}

 protected:
  std::streamsize xsputn(const char* data, std::streamsize count) override {
    bytes_.append(data, static_cast<std::size_t>(count));
    return count;
  }
  int_type overflow(int_type byte) override {
    if (!traits_type::eq_int_type(byte, traits_type::eof())) bytes_.push_back(traits_type::to_char_type(byte));
    return traits_type::not_eof(byte);
  }

 private:
  std::string& bytes_;
};

}  // namespace archive_detail

// Bytes that cannot be a graph that encode() wrote.
class BrokenGraph final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads what encode() writes, and takes none of it on trust, since a file can hold anything: a count is at most the
// bytes that are left, so that nothing is allocated for elements that are not there; a boolean is a byte of 0 or 1;
// and a shared pointer must name an object that came earlier and has the pointer's own type. Whatever breaks these
// throws BrokenGraph.
class CheckedInput final : public cereal::InputArchive<CheckedInput, cereal::AllowEmptyClassElision> {
 public:
  explicit CheckedInput(std::string_view bytes);

  std::size_t left() const { return bytes_.size() - read_; }

  // `size` bytes in elements of `width` bytes, each turned to this machine's byte order.
  void read(void* data, std::size_t size, std::size_t width);
  template <class Number>
  void read_number(Number& number) {
    if constexpr (std::is_same_v<Number, bool>) {
      unsigned char byte = 0;
      read(&byte, 1, 1);
      if (byte > 1) throw BrokenGraph("a boolean of " + std::to_string(byte));
      number = byte == 1;
    } else {
      read(&number, sizeof number, sizeof number);
    }
  }
  // The length of a text or a list whose elements take at least `element_bytes` each.
  std::uint64_t read_count(std::size_t element_bytes = 1);

  // A shared object's first appearance, under its number in the object table.
  void remember(std::uint32_t id, std::shared_ptr<void> object, std::type_index type);
  template <class Object>
  std::shared_ptr<Object> recall(std::uint32_t id) {
    return std::static_pointer_cast<Object>(recall(id, typeid(Object)));
  }

 private:
  struct Shared {
    std::shared_ptr<void> object;
    std::type_index type;
  };

  std::shared_ptr<void> recall(std::uint32_t id, std::type_index type) const;

  std::string_view bytes_;
  std::size_t read_ = 0;
  bool swap_ = false;
  std::unordered_map<std::uint32_t, Shared> objects_;
};

template <class Number>
requires std::is_arithmetic_v<Number>
void CEREAL_LOAD_FUNCTION_NAME(CheckedInput& input, Number& number) { input.read_number(number); }

template <class T>
void CEREAL_SERIALIZE_FUNCTION_NAME(CheckedInput& input, cereal::NameValuePair<T>& pair) {
  input(pair.value);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(CheckedInput& input, cereal::SizeTag<T>& tag) {
  tag.size = input.read_count();
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(CheckedInput& input, cereal::BinaryData<T>& data) {
  using Element = std::remove_cv_t<std::remove_pointer_t<std::remove_reference_t<T>>>;
  if constexpr (std::is_same_v<Element, bool>) {
    for (std::size_t index = 0; index < data.size; ++index) input.read_number(static_cast<bool*>(data.data)[index]);
  } else {
    input.read(data.data, data.size, sizeof(Element));
  }
}

// Elements are added as they are read, so that a count is never allocated ahead of the bytes that back it.
template <class T, class Allocator>
void CEREAL_LOAD_FUNCTION_NAME(CheckedInput& input, std::vector<T, Allocator>& list) {
  list.clear();
  if constexpr (std::is_arithmetic_v<T>) {
    list.resize(input.read_count(sizeof(T)));
    input.read(list.data(), list.size() * sizeof(T), sizeof(T));
  } else {
    for (std::uint64_t count = input.read_count(); count > 0; --count) input(list.emplace_back());
  }
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(CheckedInput& input, cereal::memory_detail::PtrWrapper<std::shared_ptr<T>&>& wrapper) {
  using Object = std::remove_const_t<T>;
  std::uint32_t id = 0;
  input(id);
  if ((id & cereal::detail::msb_32bit) == 0) {
    wrapper.ptr = input.recall<Object>(id);
    return;
  }
  auto object = std::make_shared<Object>();
  input.remember(id & ~cereal::detail::msb_32bit, object, typeid(Object));
  input(*object);
  wrapper.ptr = std::move(object);
}

// `expected_size` only saves the string from growing step by step.
template <class Graph>
std::string encode(const Graph& graph, std::size_t expected_size = 0) {
  std::string bytes;
  bytes.reserve(expected_size);
  archive_detail::Appender appender(bytes);
  std::ostream stream(&appender);
  cereal::PortableBinaryOutputArchive{stream}(graph);
  return bytes;
}

// Nothing unless the bytes are exactly one whole graph.
template <class Graph>
std::optional<Graph> decode(std::string_view bytes) {
  try {
    CheckedInput input(bytes);
    std::optional<Graph> graph(std::in_place);
    input(*graph);
    if (input.left() != 0) return std::nullopt;
    return graph;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace engine
