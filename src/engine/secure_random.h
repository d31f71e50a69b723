#pragma once

#include <cstdint>
#include <span>

namespace engine {

// Fills the bytes from the operating system's source for keys, which nobody can foresee or replay; Random's seeded
// draws are for play. Throws std::system_error when the system gives none.
void fill_securely(std::span<std::uint8_t> bytes);

}  // namespace engine
