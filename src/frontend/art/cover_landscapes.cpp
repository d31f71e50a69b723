/*
 * Paints landscape covers from a Look, which supplies the colours, the noise and the variant
 * number. The public functions share one scheme: cover the whole canvas with a sky or a flood,
 * then paint from back to front, so that later shapes hide the feet and edges of earlier ones.
 * Their coordinates are written for a canvas 100 units wide. The helpers at the top draw parts
 * that several scenes use, and a scene hands the same horizon or sun position to those that must
 * line up. The order of calls is therefore part of the picture.
 */
#include <cmath>

#include "frontend/art/cover_styles.h"

namespace frontend::art::landscapes {
namespace {

// Every third cover of a style is set at night.
void sky(Canvas& c, const Look& k, double horizon) {
  // Variants 2, 5, 8 and so on.
  const bool night = k.variant % 3 == 2;
  c.flood(night ? vertical(k.dark, k.mid, 0, horizon) : vertical(k.ramp(0.6), k.ramp(0.2), 0, horizon));
  if (night) starfield(c, k.noise, horizon * 0.8, k.light);
}

// Two faint wider discs go under the solid one, so the halo brightens inwards in steps: radius 10
// gives discs of 17, 13 and 10.
void sun(Canvas& c, const Look& k, double x, double y, double radius) {
  c.disc(x, y, radius * 1.7, veil(k.light, 0.1));
  c.disc(x, y, radius * 1.3, veil(k.light, 0.14));
  c.disc(x, y, radius, k.light);
}

void cloud(Canvas& c, double x, double y, double scale, const Paint& paint) {
  c.at(x, y, scale, 0, [&] { c.fill("M-14 0 Q-14 -5 -8 -5 Q-6 -11 0 -10 Q5 -10 6 -5 Q14 -6 14 0 Z", paint); });
}

void birds(Canvas& c, const Look& k) {
  for (int i = 0; i < 3; ++i) {
    // Key 70 is the same for all three birds, which keeps them in one flock, 8 units apart; only
    // the height has a key per bird. The scales are 1, 0.8 and 0.6.
    c.at(k.noise(70, 10, 60) + 8 * i, k.noise(71 + i, 22, 34), 1 - 0.2 * i, 0,
         [&] { c.stroke("M-3 -1 Q-1 -2 0 0 Q1 -2 3 -1", 0.6, k.dark); });
  }
}

void sea(Canvas& c, const Look& k, double horizon, double sun_x) {
  c.box(-1, horizon, 102, 102 - horizon, vertical(k.ramp(0.6), k.dark, horizon, 108));
  for (int i = 0; i < 8; ++i) {
    // The glints shorten and fade towards the viewer. The shortest half is 5 - 3.5 = 1.5, so it
    // stays positive for these eight; many more would need another slope.
    const double half = k.noise(40 + i, 5, 16) - 0.5 * i;
    const double y = horizon + 2 + 3.6 * i;
    c.line({sun_x - half, y}, {sun_x + half, y}, 1.1, veil(k.light, 0.8 - 0.09 * i));
  }
}

// Stands with its foot at the origin and its crown at 10, -52, so callers place and lean it with
// at().
void palm(Canvas& c, Rgb colour) {
  c.fill("M-3 0 Q-1 -30 9 -52 H11 Q3 -28 3 0 Z", colour);
  for (int frond = 0; frond < 7; ++frond) {
    // Fronds 0 to 3 point right and the rest, turned by -112 degrees or more, point left. Those
    // take the mirrored leaf, since the turn would otherwise make them arch downwards.
    const char* leaf = frond < 4 ? "M0 0 Q12 -9 24 4 Q12 -2 0 0 Z" : "M0 0 Q12 9 24 -4 Q12 2 0 0 Z";
    c.at(10, -52, 1, 40 - 38 * frond, [&] { c.soft_fill(outline(leaf), 0.4, colour); });
  }
}

}  // namespace

void dunes(Canvas& c, const Look& k) {
  sky(c, k, 65);
  sun(c, k, k.noise(1, 32, 68), k.noise(2, 40, 52), k.noise(3, 13, 24));
  for (int i = 0; i < 4; ++i) {
    // Slightly translucent, so the sun and the dunes behind show faintly through the nearer ones.
    c.fill(swell(58 + 10 * i, k.noise(10 + i, 3, 6), k.noise(20 + i, 70, 130), k.noise(30 + i, 0, 360)),
           veil(k.ramp(0.55 + 0.15 * i), 0.88));
  }
}

void skyline(Canvas& c, const Look& k) {
  sky(c, k, 75);
  sun(c, k, k.noise(1, 25, 75), k.noise(2, 30, 42), k.noise(3, 8, 16));
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 9; ++i) {
      // Houses are 11.5 wide at a pitch of 12.5. Each nearer row shifts 4 to the left, so the gaps
      // don't line up, and the last house of the front row still ends at 102.5, past the edge.
      const double x = 12.5 * i - 4 * row - 1;
      const double top = k.noise(20 * row + i + 5, 36, 58) + 13 * row;
      const Rgb wall = k.ramp(0.52 + 0.22 * row);
      // The highest roof is at 36, so a height of 70 reaches below the canvas for any noise value.
      c.box(x, top, 11.5, 70, wall);
      if (k.noise(200 + 9 * row + i) < 0.3)
        c.fill(polygon({{x + 3, top + 1}, {x + 5.7, top - 9}, {x + 8.5, top + 1}}), wall);
      // The farthest row gets no windows. Pane 7 is column 1 on floor 2, at x + 5, top + 11. With
      // 18 panes to a house, the factor 20 in the noise key keeps the houses' keys apart.
      for (int pane = 0; row > 0 && pane < 18; ++pane) {
        const int floor = pane / 3;
        if (k.noise(300 * row + 20 * i + pane) < 0.35) c.box(x + 2 + pane % 3 * 3, top + 3 + floor * 4, 1.5, 2, k.warm);
      }
    }
  }
}

void peaks(Canvas& c, const Look& k) {
  sky(c, k, 70);
  sun(c, k, k.noise(1, 20, 80), k.noise(2, 26, 36), 9);
  for (int i = 0; i < 3; ++i) {
    // The third peak comes last, in the middle and highest, in front of the two at the sides.
    const double x = (i == 2 ? 50 : 16 + 70 * i) + k.noise(5 + i, -12, 12);
    c.at(x, i == 2 ? 32 : k.noise(9 + i, 42, 52), 1, 0, [&] {
      c.fill("M0 0 L56 70 H-56 Z", k.ramp(i == 2 ? 0.66 : 0.55));
      // The cap's outer corners lie exactly on the flanks, which fall 70 over 56: 12.8 across is
      // 16 down, 13.6 across is 17.
      c.fill("M0 0 L12.8 16 L6 13 L2 19 L-4 13 L-13.6 17 Z", k.light);
      c.fill("M0 0 L56 70 H12 L-1 36 L4 22 Z", veil(k.dark, 0.33));
    });
  }
  // The haze covers the feet of the peaks, but not the hills, which are painted after it.
  c.flood(fading(k.warm, 0.6, 90, 55));
  c.fill(swell(84, 3, 90, k.noise(3, 0, 360)), k.ramp(0.82));
  c.fill(swell(92, 3, 70, k.noise(4, 0, 360)), k.dark);
}

void neon_grid(Canvas& c, const Look& k) {
  const Paint dusk = vertical(k.ramp(0.9), k.mid, 0, 62);
  // Even variants keep the sun at 50. Of the odd ones, 1 gives 50, 3 gives 38 and 5 gives 62.
  const double x = 50 + 12 * (k.variant % 3 - 1) * (k.variant % 2);
  c.flood(dusk);
  starfield(c, k.noise, 40, k.light);
  c.disc(x, 44, k.noise(1, 20, 28), vertical(k.light, k.warm, 20, 60));
  // Reuses the sky's paint at the same coordinates, so the bars look like slots cut through the
  // sun.
  for (int i = 0; i < 5; ++i) c.box(0, 42 + 4.2 * i, 100, 0.7 + 0.4 * i, dusk);
  for (const int foot : {0, 14, 86, 100}) {
    c.fill(polygon({{foot - 18.0, 63}, {foot + 0.0, k.noise(foot + 2, 42, 55)}, {foot + 18.0, 63}}), k.ramp(0.85));
  }
  c.box(-1, 62, 102, 40, vertical(k.dark, k.deep, 62, 100));
  for (int i = -9; i <= 9; ++i) c.line({x + 6.5 * i, 62}, {x + 24 * i, 101}, 0.5, k.warm);
  for (int i = 0; i < 7; ++i) c.box(0, 62 + i * i * 0.95, 100, 0.5, k.warm);
}

void planets(Canvas& c, const Look& k) {
  c.flood(diagonal(k.ramp(0.6), k.dark));
  starfield(c, k.noise, 100, k.light);
  c.at(k.noise(1, 42, 58), k.noise(2, 44, 56), k.noise(3, 0.8, 1.2), k.noise(4, -35, 10), [&] {
    // The far half of the ring goes before the planet and the near half after it, so the ring
    // passes round it.
    c.stroke("M-42 0 C-42 -14 42 -14 42 0", 3, k.ramp(0.2));
    c.disc(0, 0, 23, vertical(k.light, k.mid, -26, 18));
    c.fill("M-21 -9 Q0 -3 21 -9 L22.5 -4 Q0 2 -22.5 -4 Z", veil(k.mid, 0.45));
    c.stroke("M-42 0 C-42 14 42 14 42 0", 3, k.light);
  });
  c.disc(k.noise(5, 72, 88), k.noise(6, 72, 86), 6, k.warm);
  c.disc(k.noise(7, 10, 24), k.noise(8, 16, 30), 3.5, k.ramp(0.3));
}

void open_sea(Canvas& c, const Look& k) {
  const double x = k.noise(1, 55, 74);
  sky(c, k, 62);
  sun(c, k, x, k.noise(2, 44, 60), 14);
  cloud(c, 22, k.noise(3, 26, 40), 1, veil(k.light, 0.55));
  birds(c, k);
  // Must follow the sun, whose lower part it can cover, and takes the same x so that the glints
  // lie beneath it.
  sea(c, k, 62, x);
  c.at(k.noise(4, 24, 38), 73, k.noise(5, 0.8, 1.2), -3, [&] {
    c.fill("M0 -3 V-32 Q12 -18 13 -3 Z", k.light);
    c.fill("M-1.5 -3 V-26 L-12 -3 Z", k.warm);
    c.fill("M-14 -1.5 H15 L10 4 H-10 Z", k.dark);
  });
}

void pines(Canvas& c, const Look& k) {
  sky(c, k, 60);
  sun(c, k, k.noise(1, 25, 75), k.noise(2, 28, 40), k.noise(3, 9, 17));
  for (int row = 0; row < 3; ++row) {
    const Rgb colour = k.ramp(0.5 + 0.24 * row);
    const double ground = 64 + 15 * row;
    c.fill(swell(ground - 2, 2, 80, 100.0 * row), colour);
    for (int i = 0; i < 12 - 3 * row; ++i) {
      // One tree to each equal slot, at a random place within it: in row 1, tree 4 with noise 0.5
      // stands at 4.5 * 100 / 9 = 50.
      const double x = (i + k.noise(20 * row + i)) * 100 / (12 - 3 * row);
      c.at(x, ground + 1, k.noise(80 + 20 * row + i, 0.55, 0.95) + 0.22 * row, 0,
           [&] { c.fill("M0 -26 L4 -17 H2 L6 -9 H3.5 L8 0 H-8 L-3.5 -9 H-6 L-2 -17 H-4 Z", colour); });
    }
  }
}

void balloons(Canvas& c, const Look& k) {
  sky(c, k, 100);
  for (int i = 0; i < 5; ++i) cloud(c, k.noise(i, 0, 100), 28 + 14 * i, k.noise(9 + i, 0.7, 1.5), veil(k.light, 0.5));
  c.fill(swell(90, 4, 90, k.noise(20, 0, 360)), k.deep);
  for (int i = 0; i < 3; ++i) {
    // The third balloon is the near one: central, large and painted last.
    const double x = (i == 2 ? 52 : 16 + 68 * i) + k.noise(30 + i, -7, 7);
    c.at(x, k.noise(40 + i, 30, i == 2 ? 48 : 66), i == 2 ? 1.15 : 0.42, 0, [&] {
      // The ropes come first, so that the envelope and the basket hide their ends.
      c.stroke("M-4 20 L-2.5 27 M4 20 L2.5 27", 0.5, k.dark);
      c.fill("M-4 21 C-30 -2 -16 -19 0 -19 C16 -19 30 -2 4 21 Z", k.ramp(0.8));
      c.fill("M-2.6 21 C-18 -2 -10 -19 0 -19 C10 -19 18 -2 2.6 21 Z", k.light);
      c.fill("M-1 21 C-7 -2 -4 -19 0 -19 C4 -19 7 -2 1 21 Z", k.mid);
      c.box(-3.2, 26, 6.4, 4.5, k.dark, 1);
    });
  }
}

void highway(Canvas& c, const Look& k) {
  const double x = k.noise(1, 38, 62);
  sky(c, k, 58);
  sun(c, k, x, 52, k.noise(2, 12, 20));
  c.at(k.noise(3, -8, 4), 58.5, 1, 0, [&] {
    c.fill("M-6 0 L4 -8 L6 -20 H17 L19 -9 L30 0 Z M70 0 L78 -6 L80 -14 H88 L89 -24 H98 L101 -8 L112 0 Z", k.ramp(0.68));
  });
  c.box(-1, 58, 102, 44, vertical(k.mid, k.deep, 58, 100));
  c.fill(polygon({{x - 1, 58}, {x + 1, 58}, {92, 101}, {8, 101}}), k.dark);
  for (int i = 1; i < 6; ++i) {
    // Follows the middle of the road, from x at the horizon to 50 near the bottom, with squared
    // steps for perspective. For x = 40, step 3 gives 43, 70.6.
    const auto along = [&](double step) { return QPointF(std::lerp(x, 50, step * step / 30), 58 + 1.4 * step * step); };
    c.line(along(i), along(i + 0.4), 0.35 * i, k.light);
  }
  c.stroke("M10 82 V62 M10 75 Q5 75 5 68 M10 72 Q15 72 15 66", 2.6, k.dark);
}

void doorway(Canvas& c, const Look& k) {
  const double x = k.noise(1, 42, 58);
  const int arches = 2 + k.variant % 3;
  c.flood(diagonal(k.mid, k.deep));
  // From the outermost arch inwards, as each smaller one covers the middle of the last. A corner
  // radius of half the width makes the top a semicircle; arch 0 is the lit opening.
  for (int i = arches; i >= 0; --i) {
    const double half = 15 + 6 * i;
    c.box(x - half, 42 - half, 2 * half, 130,
          i == 0 ? vertical(k.warm, k.light, 25, 70) : Paint(k.ramp(0.9 - 0.13 * i)), half);
  }
  c.disc(x + 3, k.noise(2, 40, 52), 6, kWhite);
  for (int step = 0; step < 6; ++step) {
    const double half = 15 + 8 * step;
    // Each step is 40 high, but the next one covers all except its top 5 units.
    c.box(x - half, 70 + 5 * step, 2 * half, 40,
          vertical(k.ramp(0.2 + 0.1 * step), k.ramp(0.5 + 0.1 * step), 70 + 5 * step, 76 + 5 * step));
  }
  c.disc(x - 4, 57.5, 1.8, k.dark);
  // The figure's feet are at 70, the top edge of the first step.
  c.fill(polygon({{x - 5.5, 60}, {x - 2.5, 60}, {x - 1, 70}, {x - 7, 70}}), k.dark);
}

void palms(Canvas& c, const Look& k) {
  const double x = k.noise(1, 50, 66);
  sky(c, k, 66);
  // The radius is at least 15 and the horizon 10 below the centre, so the sea always cuts the sun.
  sun(c, k, x, 56, k.noise(2, 15, 24));
  sea(c, k, 66, x);
  c.oval(12, 102, 54, 14, k.dark);
  c.at(14, 94, k.noise(3, 1, 1.25), k.noise(4, -4, 10), [&] { palm(c, k.dark); });
  c.at(32, 96, 0.7, k.noise(5, 8, 24), [&] { palm(c, k.dark); });
}

}  // namespace frontend::art::landscapes
