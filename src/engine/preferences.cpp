#include "engine/preferences.h"

#include <fmt/core.h>

#include <utility>

#include "engine/files.h"
#include "engine/strings.h"

namespace engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  for (const std::string& line : split(read_file(file_).value_or(""), '\n')) {
    const std::vector<std::string> sides = split(line, '=');
    const auto value = parse_integer(sides.back());
    if (sides.size() == 2 && value && std::in_range<int>(*value)) values_[sides.front()] = static_cast<int>(*value);
  }
}

int Preferences::get(const std::string& key, int fallback) const { return has(key) ? values_.at(key) : fallback; }

// Each write waits for the disk, and a save sets the same keys again and again.
bool Preferences::set(const std::string& key, int value) {
  if (in_file_ && has(key) && values_.at(key) == value) return true;
  values_[key] = value;
  std::string content;
  for (const auto& [name, number] : values_) content += fmt::format("{}={}\n", name, number);
  in_file_ = !replace_file(file_, content);
  return in_file_;
}

}  // namespace engine
