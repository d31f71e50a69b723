/*
 * Does arithmetic on 0xRRGGBB colours, turns them into brushes and hashes numbers into repeatable
 * scatter. The gradients all go through blend, which sets two stops; their ends are in drawing
 * coordinates, not fitted to the shape being filled.
 */
#include "frontend/art/paint.h"

#include <algorithm>
#include <cmath>

namespace frontend::art {
namespace {

QColor with_opacity(Rgb colour, double opacity) {
  QColor result = QColor::fromRgb(colour);
  result.setAlphaF(static_cast<float>(std::clamp(opacity, 0.0, 1.0)));
  return result;
}

Paint blend(QGradient gradient, const QColor& from, const QColor& to) {
  gradient.setStops({{0, from}, {1, to}});
  return Paint(QBrush(gradient));
}

}  // namespace

Rgb mix(Rgb from, Rgb to, double share) {
  Rgb result = 0;
  for (const unsigned shift : {0U, 8U, 16U}) {
    // Each channel is mixed by itself, and a share outside 0 to 1 is clamped, so no channel can
    // spill into the next.
    const double channel = std::lerp((from >> shift) & 0xFFU, (to >> shift) & 0xFFU, std::clamp(share, 0.0, 1.0));
    result |= static_cast<Rgb>(std::lround(channel)) << shift;
  }
  return result;
}

Rgb deeper(Rgb colour) {
  const QColor base = QColor::fromRgb(colour);
  const int hue = base.hsvHue();
  const int turn = hue < 60 ? -24 : hue < 180 ? 34 : 10;
  // Greys have hue -1, so they turn to 335 and, with 60 added to no saturation, come out faintly
  // red. The mask drops the alpha byte that rgb() sets.
  return QColor::fromHsv((hue + turn + 360) % 360, std::min(base.hsvSaturation() + 60, 255), 150).rgb() & kWhite;
}

Paint veil(Rgb colour, double opacity) { return Paint(QBrush(with_opacity(colour, opacity))); }

Paint vertical(Rgb top, Rgb bottom, double from_y, double to_y) {
  return blend(QLinearGradient(0, from_y, 0, to_y), QColor::fromRgb(top), QColor::fromRgb(bottom));
}

Paint diagonal(Rgb top_left, Rgb bottom_right) {
  return blend(QLinearGradient(10, 0, 90, 100), QColor::fromRgb(top_left), QColor::fromRgb(bottom_right));
}

Paint fading(Rgb colour, double opacity, double from_y, double to_y) {
  return blend(QLinearGradient(0, from_y, 0, to_y), with_opacity(colour, opacity), with_opacity(colour, 0));
}

Paint halo(Rgb colour, double opacity, double x, double y, double radius) {
  return blend(QRadialGradient(x, y, radius), with_opacity(colour, opacity), with_opacity(colour, 0));
}

double Noise::operator()(int key, double low, double high) const {
  std::uint32_t bits = static_cast<std::uint32_t>(seed) * 7919U + static_cast<std::uint32_t>(key) * 104729U + 1U;
  for (int round = 0; round < 3; ++round) bits = (bits ^ (bits >> 15U)) * 0x2C1B3C6DU;
  // 24 bits over 2^24 stay below 1, so pick does not reach `count`.
  return std::lerp(low, high, (bits >> 8U) / 16777216.0);
}

}  // namespace frontend::art
