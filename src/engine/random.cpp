#include "engine/random.h"

#include <algorithm>

namespace engine {

float Random::fraction(float low, float high) {
  constexpr std::uint64_t kSteps = (1U << 24U) - 1;
  return low + (high - low) * (static_cast<float>(next() & kSteps) / static_cast<float>(kSteps));
}

std::int64_t Random::draw(std::int64_t low, std::int64_t high) {
  high = std::max(low, high);
  if (!script_.empty()) {
    const std::int64_t value = script_.front();
    script_.pop_front();
    return std::clamp(value, low, high);
  }
  // The game's ranges are so far below 2^64 that the bias of the remainder cannot be observed.
  return low + static_cast<std::int64_t>(next() % (static_cast<std::uint64_t>(high - low) + 1));
}

// SplitMix64. The standard distributions are avoided because they differ between libraries.
std::uint64_t Random::next() {
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15U;
  mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
  return mixed ^ (mixed >> 31U);
}

}  // namespace engine
