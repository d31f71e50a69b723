#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Nothing when the file is missing or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Whatever happens, even a power cut, the file holds either its old content or all of the new.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path, std::string_view content);
// The same for content in pieces, which are written one after the other.
[[nodiscard]] std::error_code replace_file(const std::filesystem::path& path,
                                           std::initializer_list<std::string_view> pieces);

// Renames a file to the first free name of "x.damaged", "x.damaged2" ...; nothing when that fails.
std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path);

}  // namespace engine
