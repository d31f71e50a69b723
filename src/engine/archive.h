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
#include <optional>
#include <sstream>
#include <string>

// Turns an object graph into bytes and back; an object behind several shared pointers comes back shared.
// Slow to compile: include it only in the one source file that reads and writes a save.
namespace engine {

template <class Graph>
std::string encode(const Graph& graph) {
  std::ostringstream bytes;
  cereal::PortableBinaryOutputArchive{bytes}(graph);
  return std::move(bytes).str();
}

// Nothing unless the bytes are exactly one whole graph.
template <class Graph>
std::optional<Graph> decode(const std::string& bytes) {
  try {
    std::istringstream stream(bytes);
    std::optional<Graph> graph(std::in_place);
    cereal::PortableBinaryInputArchive{stream}(*graph);
    if (stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
    return graph;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace engine
