#pragma once

#include <QBrush>

#include <cstdint>

namespace frontend::art {

using Rgb = std::uint32_t;  // 0xRRGGBB

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kPaper = 0xF4F2F8;
constexpr Rgb kCream = 0xFFF1D6;
constexpr Rgb kSilver = 0xC9D1E0;
constexpr Rgb kGrey = 0xA9A4BC;
constexpr Rgb kSlate = 0x4A4368;
constexpr Rgb kInk = 0x171226;
constexpr Rgb kGold = 0xFFC53D;
constexpr Rgb kOrange = 0xFF8F45;
constexpr Rgb kRed = 0xF23D5C;
constexpr Rgb kPink = 0xFF6FA5;
constexpr Rgb kViolet = 0xA582FF;
constexpr Rgb kBlue = 0x6C9DFF;
constexpr Rgb kCyan = 0x3FD5EA;
constexpr Rgb kMint = 0x5BE3A1;
constexpr Rgb kLime = 0xB5E655;

// The colour `share` (0 to 1) of the way from one to the other.
Rgb mix(Rgb from, Rgb to, double share);
inline Rgb lighter(Rgb colour, double share) { return mix(colour, kWhite, share); }
inline Rgb darker(Rgb colour, double share) { return mix(colour, kInk, share); }
// A dark, saturated shade. Yellows turn towards red and greens towards blue, where plain darkening gives mud.
Rgb deeper(Rgb colour);

// What a shape is filled with. Converts from a plain colour, which is by far the commonest case.
struct Paint {
  Paint(Rgb colour) : brush(QColor::fromRgb(colour)) {}  // NOLINT(google-explicit-constructor)
  explicit Paint(const QBrush& fill) : brush(fill) {}
  QBrush brush;
};

Paint veil(Rgb colour, double opacity);
Paint vertical(Rgb top, Rgb bottom, double from_y = 0, double to_y = 100);
Paint diagonal(Rgb top_left, Rgb bottom_right);
// Light that fades to nothing: towards `to_y`, or towards the rim of a circle.
Paint fading(Rgb colour, double opacity, double from_y, double to_y);
Paint halo(Rgb colour, double opacity, double x, double y, double radius);

// Repeatable scatter: the same seed and key give the same value on every platform, in whatever order they are asked.
struct Noise {
  int seed = 0;
  double operator()(int key, double low = 0, double high = 1) const;
  int pick(int key, int count) const { return static_cast<int>((*this)(key, 0, count)); }
};

}  // namespace frontend::art
