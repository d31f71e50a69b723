#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace engine {
namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

std::error_code write_all(int file, std::initializer_list<std::string_view> pieces) {
  for (std::string_view content : pieces) {
    while (!content.empty()) {
      const ssize_t written = ::write(file, content.data(), content.size());
      if (written < 0 && errno != EINTR) return last_error();
      if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  return ::fsync(file) == 0 ? std::error_code{} : last_error();
}

std::error_code write_to_disk(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return last_error();
  const std::error_code error = write_all(file, pieces);
  if (::close(file) != 0 && !error) return last_error();
  return error;
}

// Makes a rename durable. Some file systems refuse, and the rename stands all the same.
void flush_folder(const std::filesystem::path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

std::error_code replace_file(const std::filesystem::path& path, std::string_view content) {
  return replace_file(path, {content});
}

std::error_code replace_file(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces) {
  const std::filesystem::path draft = path.string() + ".tmp";
  std::error_code error = write_to_disk(draft, pieces);
  if (!error) std::filesystem::rename(draft, path, error);
  if (error) {
    ::unlink(draft.c_str());
    return error;
  }
  flush_folder(path.parent_path());
  return {};
}

std::optional<std::filesystem::path> set_aside(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path aside = path.string() + ".damaged";
  for (int number = 2; std::filesystem::exists(aside, error); ++number) {
    aside = path.string() + ".damaged" + std::to_string(number);
  }
  std::filesystem::rename(path, aside, error);
  if (error) return std::nullopt;
  return aside;
}

}  // namespace engine
