#pragma once

#include "frontend/art/canvas.h"

namespace frontend::art {

// Five tones from the lightest to the darkest. They are bright because album screens multiply a cover by a tint.
struct Palette {
  Rgb light, warm, mid, deep, dark;

  // The tone `depth` (0 to 1) of the way through the five.
  Rgb ramp(double depth) const;
  Rgb tone(int index) const { return ramp(index % 5 / 4.0); }
};

// What sets one cover apart from the others of its style.
struct Look : Palette {
  int variant;
  Noise noise;
};

using CoverStyle = void (*)(Canvas&, const Look&);

const Palette& palette(int index);
void starfield(Canvas& c, Noise noise, double down_to, Rgb colour);

namespace landscapes {
void dunes(Canvas& c, const Look& k);
void skyline(Canvas& c, const Look& k);
void peaks(Canvas& c, const Look& k);
void neon_grid(Canvas& c, const Look& k);
void planets(Canvas& c, const Look& k);
void open_sea(Canvas& c, const Look& k);
void pines(Canvas& c, const Look& k);
void balloons(Canvas& c, const Look& k);
void highway(Canvas& c, const Look& k);
void doorway(Canvas& c, const Look& k);
void palms(Canvas& c, const Look& k);
}  // namespace landscapes

namespace patterns {
void ripples(Canvas& c, const Look& k);
void tiles(Canvas& c, const Look& k);
void ribbons(Canvas& c, const Look& k);
void halftone(Canvas& c, const Look& k);
void starburst(Canvas& c, const Look& k);
void facets(Canvas& c, const Look& k);
void foliage(Canvas& c, const Look& k);
void contours(Canvas& c, const Look& k);
void cubes(Canvas& c, const Look& k);
void blossoms(Canvas& c, const Look& k);
void tunnel(Canvas& c, const Look& k);
void equaliser(Canvas& c, const Look& k);
}  // namespace patterns

}  // namespace frontend::art
