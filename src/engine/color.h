/*
 * Holds an 8-bit RGBA colour, compared and archived channel by channel; alpha defaults to 255, so
 * the constants that give three values are opaque.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  std::uint8_t red = 255;
  std::uint8_t green = 255;
  std::uint8_t blue = 255;
  std::uint8_t alpha = 255;

  bool operator==(const Color&) const = default;

  template <class Archive>
  void serialize(Archive& archive) {
    archive(red, green, blue, alpha);
  }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};

}  // namespace engine
