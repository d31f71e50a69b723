#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextResource {
  std::string_view name;
  std::string_view content;
};

// The files of assets/text, compiled into the program.
std::vector<TextResource> shipped_texts();

// Its message names the resource.
class ResourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Line-based text resources. Names ignore case; each is split at its first use.
class TextLibrary {
 public:
  explicit TextLibrary(const std::vector<TextResource>& resources = shipped_texts());

  // Both throw ResourceError for what is not there.
  const std::vector<std::string>& lines(std::string_view name) const;
  const std::string& line(std::string_view name, int index) const;

  void replace(std::string_view name, std::vector<std::string> lines);

 private:
  std::map<std::string, std::string_view> contents_;
  mutable std::map<std::string, std::vector<std::string>> lines_;
};

}  // namespace engine
