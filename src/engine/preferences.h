#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// Integers by key, kept in a file of "key=value" lines. Every change is written at once, and only a change.
class Preferences {
 public:
  explicit Preferences(std::filesystem::path file);

  bool has(const std::string& key) const { return values_.contains(key); }
  int get(const std::string& key, int fallback = 0) const;

  // False when the file could not be written; the value then holds for this run only.
  bool set(const std::string& key, int value);

 private:
  std::filesystem::path file_;
  std::map<std::string, int> values_;
  bool in_file_ = true;  // false after a failed write, so that the next set writes even an unchanged value
};

}  // namespace engine
