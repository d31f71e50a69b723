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

#include "engine/links.h"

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

// Where the references and the tables' ids of a graph lie in its bytes, for a test that damages them one by one.
struct GraphMap {
  struct Reference {
    std::size_t at = 0;   // of its 32-bit number
    std::size_t end = 0;  // of the object's fields where it first appears, else of the number
    std::uint32_t object = 0;
    bool first = false;
  };
  std::vector<Reference> references;  // in the order of the bytes
  std::vector<std::size_t> own_ids;   // where the id of each record kept in a dictionary lies
};

// Reads what encode() writes, and takes none of it on trust, since a file can hold anything: a count is at most the
// bytes that are left, so that nothing is allocated for elements that are not there; a boolean is a byte of 0 or 1;
// a shared pointer must name an object that came earlier and has the pointer's own type, and may be unset, or name a
// placeholder, only where its record's serialize() says so (engine/links.h); and a dictionary keeps each record under
// the record's own id, once (engine/dictionary.h). Whatever breaks these throws, BrokenGraph or the dictionary's error,
// and decode() gives nothing.
class CheckedInput final : public cereal::InputArchive<CheckedInput, cereal::AllowEmptyClassElision> {
 public:
  // `map`, if given, is filled with where the graph's references and ids lie.
  explicit CheckedInput(std::string_view bytes, GraphMap* map = nullptr);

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

  template <class T>
  void read_link(Link<T>& link) {
    using Object = std::remove_const_t<T>;
    const std::size_t at = read_;
    std::uint32_t id = 0;
    read_number(id);
    const std::size_t mapped = note_reference(at, id);
    if (id == 0) {
      unset(link.rule, link.flag);
      link.pointer = nullptr;
      return;
    }
    Shared* shared = nullptr;
    if ((id & cereal::detail::msb_32bit) == 0) {
      shared = &recall(id, typeid(Object));
      link.pointer = std::static_pointer_cast<Object>(shared->object);
    } else {
      auto object = std::make_shared<Object>();
      shared = &remember(id & ~cereal::detail::msb_32bit, object, typeid(Object));
      reading_.push_back(shared);
      (*this)(*object);
      reading_.pop_back();
      end_reference(mapped);
      link.pointer = std::move(object);
    }
    if (shared->placeholder && !link.placeholder_allowed) damage("a placeholder where a record must be");
  }

  // Called by a dictionary as it reads each record, with the record's own id.
  void entry_read(const int& own_id);

  // Damage that leaves the bytes readable, as an unset link or a record kept under another id: while read_apart()
  // reads, it only marks what it reads as unsound; elsewhere it throws.
  void damage(const std::string& what);
  // Reads `value`, and says whether it holds no such damage; the bytes go on to be read alike.
  template <class T>
  bool read_apart(T& value) {
    const int before = damage_;
    ++apart_;
    (*this)(value);
    --apart_;
    return damage_ == before;
  }

 private:
  struct Shared {
    std::shared_ptr<void> object;
    std::type_index type;
    bool placeholder = false;
  };

  Shared& remember(std::uint32_t id, std::shared_ptr<void> object, std::type_index type);
  Shared& recall(std::uint32_t id, std::type_index type);
  // A link that reads as unset, which its rule may allow.
  void unset(LinkRule rule, const bool* flag);
  std::size_t note_reference(std::size_t at, std::uint32_t id);
  void end_reference(std::size_t mapped);

  std::string_view bytes_;
  std::size_t read_ = 0;
  bool swap_ = false;
  std::unordered_map<std::uint32_t, Shared> objects_;
  std::vector<Shared*> reading_;  // the objects whose fields are being read, innermost last
  GraphMap* map_ = nullptr;
  int apart_ = 0;                                           // read_apart() calls under way
  int damage_ = 0;                                          // damage found within them
  std::unordered_map<const void*, std::size_t> read_into_;  // where each field was read from, while mapping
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
  Link<T> link{wrapper.ptr};
  input.read_link(link);
}

// Elements that read_apart() reads one by one, as a list of N would be read: each says whether it is sound.
template <class T, std::size_t N>
struct ReadApart {
  std::array<T, N> values;
  std::array<bool, N> sound{};

  void load(CheckedInput& input) {
    for (std::size_t at = 0; at < N; ++at) sound.at(at) = input.read_apart(values.at(at));
  }
};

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

// Nothing unless the bytes are exactly one whole graph. `map`, if given, is filled with where its references lie.
template <class Graph>
std::optional<Graph> decode(std::string_view bytes, GraphMap* map = nullptr) {
  try {
    CheckedInput input(bytes, map);
    std::optional<Graph> graph(std::in_place);
    input(*graph);
    if (input.left() != 0) return std::nullopt;
    return graph;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace engine
