#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace support {

// Runs each check in a child process of its own, all at once, and tells whether every one returned true.
bool in_other_processes(const std::vector<std::function<bool()>>& checks);

// Runs `check` in a child process of a user who owns no file, even when the tests run as root.
bool as_another_user(const std::function<bool()>& check);

// Runs `check` in a child process that may read the folder but not write to it, even when the tests run as root.
bool without_writing_to(const std::filesystem::path& folder, const std::function<bool()>& check);

}  // namespace support
