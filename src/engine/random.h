#pragma once

#include <concepts>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <type_traits>

namespace engine {

// The one source of chance. The same seed gives the same draws on every platform.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // low <= result <= high. An empty range gives low.
  template <std::integral Low, std::integral High>
  std::common_type_t<Low, High> between(Low low, High high) {
    return static_cast<std::common_type_t<Low, High>>(
        draw(static_cast<std::int64_t>(low), static_cast<std::int64_t>(high)));
  }

  // low <= result < high. An empty range gives low.
  template <std::integral Low, std::integral High>
  std::common_type_t<Low, High> below(Low low, High high) {
    return static_cast<std::common_type_t<Low, High>>(
        draw(static_cast<std::int64_t>(low), static_cast<std::int64_t>(high) - 1));
  }

  // low <= result <= high.
  float fraction(float low, float high);

  // Makes the next whole-number draws give these values, each clamped to its range.
  void script(std::initializer_list<std::int64_t> values) { script_.insert(script_.end(), values); }

 private:
  std::int64_t draw(std::int64_t low, std::int64_t high);
  std::uint64_t next();

  std::uint64_t state_;
  std::deque<std::int64_t> script_;
};

}  // namespace engine
