#pragma once

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/array.hpp>
#include <cereal/types/deque.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>

#include <exception>
#include <istream>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// Turns an object graph into bytes and back; an object behind several shared pointers comes back shared.
// Slow to compile: include it only in the one source file that reads and writes a save.
namespace engine {

namespace archive_detail {

// Saves run to megabytes, so the bytes go straight into the string that is handed back, and are read where they lie.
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

class Reader final : public std::streambuf {
 public:
  explicit Reader(std::string_view bytes) {
    char* begin = const_cast<char*>(bytes.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast): only read
    setg(begin, begin, begin + bytes.size());
  }
};

}  // namespace archive_detail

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
    archive_detail::Reader reader(bytes);
    std::istream stream(&reader);
    std::optional<Graph> graph(std::in_place);
    cereal::PortableBinaryInputArchive{stream}(*graph);
    if (stream.peek() != std::istream::traits_type::eof()) return std::nullopt;
    return graph;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace engine
