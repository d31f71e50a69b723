/*
 * Asks getrandom until the span is full: each pass drops the bytes already filled, so a short or
 * interrupted read continues with the rest.
 */
#include "engine/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace engine {

void fill_securely(std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) throw std::system_error(errno, std::generic_category(), "no secure random bytes");
    bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

}  // namespace engine
