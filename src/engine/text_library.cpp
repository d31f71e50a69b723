/*
 * Looks resources up by lower-case name and caches their split lines. lines() asks the cache
 * before the contents, so what replace() stores there wins, even for a name without a resource.
 * The contents are views, so their bytes must outlive the library.
 */
#include "engine/text_library.h"

#include <fmt/core.h>

#include <utility>

#include "engine/strings.h"

namespace engine {

TextLibrary::TextLibrary(const std::vector<TextResource>& resources) {
  for (const TextResource& resource : resources) contents_[to_lower(resource.name)] = resource.content;
}

const std::vector<std::string>& TextLibrary::lines(std::string_view name) const {
  const std::string key = to_lower(name);
  if (const auto known = lines_.find(key); known != lines_.end()) return known->second;

  const auto found = contents_.find(key);
  if (found == contents_.end()) throw ResourceError(fmt::format("The text resource \"{}\" is missing.", name));
  std::string_view content = found->second;
  // The final line break ends the last line instead of starting an empty one: "a\nb\n" has two
  // lines.
  if (content.ends_with('\n')) content.remove_suffix(1);
  return lines_[key] = split(content, '\n');
}

const std::string& TextLibrary::line(std::string_view name, int index) const {
  const std::vector<std::string>& all = lines(name);
  if (index < 0 || std::cmp_greater_equal(index, all.size())) {
    throw ResourceError(fmt::format("The text resource \"{}\" has no line {}.", name, index));
  }
  return all[static_cast<std::size_t>(index)];
}

void TextLibrary::replace(std::string_view name, std::vector<std::string> lines) {
  lines_[to_lower(name)] = std::move(lines);
}

}  // namespace engine
