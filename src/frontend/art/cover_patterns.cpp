/*
 * Paints abstract covers from a Look: its colours, its noise and its variant number, which picks
 * the counts and shapes. The public functions first flood the canvas, then lay one motif over it,
 * on a grid, round a centre or in nested layers. Coordinates are written for a canvas 100 units
 * wide. Several patterns rely on k.noise giving the same value for the same key, so the key ranges
 * within a function matter as much as the formulas. Layers are painted largest or farthest first.
 */
#include <algorithm>
#include <cmath>

#include "frontend/art/cover_styles.h"

namespace frontend::art::patterns {
namespace {

// One tile of side 2 about the origin.
void tile_motif(Canvas& c, int kind, Rgb colour) {
  // All the motifs stay within -1 to 1, so a scale of half a tile keeps them inside it, whatever
  // the quarter turn.
  switch (kind) {
    case 0:
      return c.disc(0, 0, 0.8, colour);
    case 1:
      return c.fill("M-1 -1 H1 C1 0.1 0.1 1 -1 1 Z", colour);
    case 2:
      return c.fill("M-1 -1 H1 L-1 1 Z", colour);
    case 3:
      return c.fill("M-1 1 Q-1 -1 1 -1 Q1 1 -1 1 Z", colour);
    default:
      return c.ring(0, 0, 0.58, 0.36, colour);
  }
}

// Fading rings as one gradient, which is many times faster to paint than as many large shapes.
Paint rings(const Canvas& c, QPointF centre, double reach, int count, Rgb colour) {
  // Measured in ring spacings, about 0.7 pixel to either side: a pixel of 0.25, 11 rings and a
  // reach of 100 give 0.019. The cap keeps the stops in order, as 0.5 + 0.12 is still below 0.75 -
  // 0.12.
  const double blur = std::min(0.7 * c.pixel() * count / reach, 0.12);  // stands in for antialiasing
  QRadialGradient gradient(centre, reach);
  for (int i = 0; i < count; ++i) {
    const QColor lit = veil(colour, 0.88 * (count - i) / count).brush.color();
    const QColor clear = veil(colour, 0).brush.color();
    // A ring is lit from 0.5 to 0.75 of its spacing. The first and last stops are clear, so the
    // centre and all beyond the reach show what lies beneath.
    gradient.setColorAt((i + 0.5 - blur) / count, clear);
    gradient.setColorAt((i + 0.5 + blur) / count, lit);
    gradient.setColorAt((i + 0.75 - blur) / count, lit);
    gradient.setColorAt((i + 0.75 + blur) / count, clear);
  }
  return Paint(QBrush(gradient));
}

}  // namespace

void ripples(Canvas& c, const Look& k) {
  const QPointF centre(k.noise(1, 30, 72), k.noise(2, 32, 62));
  const int count = 11 + k.noise.pick(3, 9);
  c.flood(diagonal(k.ramp(0.42), k.ramp(0.9)));
  c.glow(centre.x(), centre.y(), 50, k.warm, 0.7);
  c.flood(rings(c, centre, 100, count, k.light));
  // Half the rings over 55 units keep nearly the spacing of the first set: with 12, it is 9.2
  // against 8.3.
  if (k.variant % 2 == 1) c.flood(rings(c, {100 - centre.x(), centre.y() + 28}, 55, count / 2, k.deep));
}

void tiles(Canvas& c, const Look& k) {
  const int side = 3 + k.variant % 3;
  const double size = 100.0 / side;
  c.flood(k.deep);
  for (int i = 0; i < side * side; ++i) {
    const int row = i / side;
    const int ground = 2 + k.noise.pick(i, 3);
    // The overlap hides the seams that antialiasing would leave between neighbouring tiles.
    c.box(i % side * size - 0.2, row * size - 0.2, size + 1, size + 1, k.tone(ground));
    // A side is at most 5, so i stays below 25 and the keys from 50, 100 and 150 never meet.
    c.at((i % side + 0.5) * size, (row + 0.5) * size, size / 2, 90 * k.noise.pick(50 + i, 4),
         [&] { tile_motif(c, k.noise.pick(100 + i, 5), k.tone(ground - 1 - k.noise.pick(150 + i, 2))); });
  }
}

void ribbons(Canvas& c, const Look& k) {
  // The routes start and end 30 units outside the canvas, farther than the 22 of the widest
  // stroke's half, so no round cap shows.
  constexpr const char* kRoutes[] = {
      "M-30 74 H30 C62 74 70 60 70 36 V-30",
      "M18 130 V62 C18 14 82 14 82 62 V130",
      "M-30 80 C40 110 40 0 130 30",
      "M-30 30 L36 66 L62 36 L130 74",
  };
  const QPainterPath route = outline(kRoutes[k.variant % 4]);
  c.flood(diagonal(k.ramp(0.7), k.ramp(0.95)));
  starfield(c, k.noise, 100, k.warm);
  // Widths of 44, 32, 20 and 8 over the same route leave a stripe of 6 on either side of each
  // narrower one.
  for (int i = 0; i < 4; ++i) c.stroke(route, 44 - 12 * i, k.ramp(0.62 - 0.2 * i));
}

void halftone(Canvas& c, const Look& k) {
  const QPointF centre(k.noise(1, 35, 65), k.noise(2, 38, 62));
  const double hollow = 14 * (k.variant % 3);
  c.flood(diagonal(k.mid, k.ramp(0.9)));
  for (int row = 0; row < 18; ++row) {
    for (int column = 0; column < 16; ++column) {
      const QPointF dot(6.8 * column + 3.4 * (row % 2), 5.9 * row);
      // 0 on a circle of radius `hollow`, where the dots are largest, growing inwards and
      // outwards. With hollow 14, a dot 25 from the centre gets 11 / 44 = 0.25 and a radius of
      // 2.55. The full 3.4 is half the pitch, so neighbours at most touch.
      const double away = std::abs(std::hypot(dot.x() - centre.x(), dot.y() - centre.y()) - hollow) / (58 - hollow);
      if (away < 0.92) c.disc(dot.x(), dot.y(), 3.4 * (1 - away), k.ramp(away * 0.55));
    }
  }
}

void starburst(Canvas& c, const Look& k) {
  constexpr const char* kCharms[] = {"bolt",    "favorite",   "visibility", "local_fire_department",
                                     "diamond", "headphones", "key"};
  c.flood(k.ramp(0.62));
  c.rays(50, 50, 12 + 2 * k.variant, k.ramp(0.45), 7);
  c.glow(50, 50, 60, k.warm, 0.7);
  // The seal alternates while the charms repeat after 7, so a pairing returns after 14 variants: 0
  // is a bolt on a star, 7 a bolt on a rosette.
  const QPainterPath seal = k.variant % 2 == 0 ? star(50, 50, 33, 14, 0.8) : rosette(50, 50, 28, 10, 0.06);
  c.fill(seal.translated(1.5, 2.5), veil(k.dark, 0.45));
  c.fill(seal, k.light);
  c.icon(kCharms[k.variant % 7], 50, 50, 36, vertical(k.mid, k.dark, 30, 75));
}

void facets(Canvas& c, const Look& k) {
  const int cells = 4 + k.variant % 3;
  const double size = 124.0 / cells;
  c.flood(k.mid);
  // Triangles that meet ask for the same corner again, so it must depend on column and row alone,
  // or gaps would open. The widest cell is 31 and moves a corner by up to 10.2, less than the
  // margin of 12, so the mesh still covers the canvas.
  const auto corner = [&](int column, int row) {
    const int key = 20 * row + column;
    return QPointF(-12 + size * (column + k.noise(key, -0.33, 0.33)),
                   -12 + size * (row + k.noise(500 + key, -0.33, 0.33)));
  };
  // Two triangles to a cell: with 4 cells a side, i = 11 is the second triangle of column 1, row
  // 1.
  for (int i = 0; i < 2 * cells * cells; ++i) {
    const int column = i / 2 % cells;
    const int row = i / 2 / cells;
    const QPointF tip = i % 2 == 0 ? corner(column + 1, row) : corner(column, row + 1);
    const double depth = std::hypot(tip.x() - 62, tip.y() - 42) / 90 + k.noise(i, 0, 0.22);
    // Growing the triangles a little closes the hairlines between them.
    c.soft_fill(polygon({corner(column, row), tip, corner(column + 1, row + 1)}), 0.25, k.ramp(depth));
  }
}

void foliage(Canvas& c, const Look& k) {
  c.flood(vertical(k.ramp(0.45), k.ramp(0.25)));
  c.disc(k.noise(1, 40, 60), k.noise(2, 36, 48), 22, k.light);
  for (int i = 0; i < 9; ++i) {
    const Rgb green = k.ramp(0.55 + 0.055 * i);
    // Puts the stems in three clumps, from -5, 32 and 69, moving on by 1 each round. Later stems
    // are smaller and lie in front.
    const double x = i * 37 % 110 - 5;
    c.at(x, 108, k.noise(10 + i, 0.8, 1.15) * (1.25 - 0.07 * i), k.noise(30 + i, -20, 20), [&] {
      c.stroke("M0 0 V-56", 0.8, green);
      for (int leaf = 0; leaf < 11; ++leaf) {
        // Leaves lean 52 degrees to alternate sides; the eleventh stands upright at the tip.
        c.at(0, -5.5 * leaf, 1.15 - 0.04 * leaf, leaf == 10 ? 0 : 52 - 104 * (leaf % 2),
             [&] { c.fill("M0 0 Q-6 -9 0 -18 Q6 -9 0 0 Z", green); });
      }
    });
  }
}

void contours(Canvas& c, const Look& k) {
  const double x = k.noise(1, 38, 62);
  const double y = k.noise(2, 40, 60);
  c.flood(k.dark);
  for (int i = 9; i >= 1; --i) {
    // The turn is one fixed angle times i, so the layers twist evenly from the centre outwards.
    const QPainterPath layer = rosette(x, y, 8 * i, 3 + k.variant % 4, 0.13, k.noise(3, 5, 12) * i);
    c.fill(layer.translated(0.8, 1.4), veil(k.dark, 0.3));
    c.fill(layer, k.ramp((i - 1) / 9.0));
  }
}

void cubes(Canvas& c, const Look& k) {
  const double size = 11 + 3 * (k.variant % 3);
  c.flood(k.dark);
  for (int i = 0; i < 70; ++i) {
    const int row = i / 7;
    // Hexagonal packing: columns are 1.732 sizes apart, odd rows shift by half of that, and rows
    // are 1.5 sizes apart.
    const double x = (i % 7 + 0.5 * (row % 2)) * size * 1.732;
    // About a quarter of the cubes are raised, if the noise is even. Their sides reach far enough
    // down to leave no hole, and the next row covers the surplus.
    const double y = row * size * 1.5 - (k.noise(i) < 0.25 ? size * 0.55 : 0);
    const double depth = std::abs(y - 45) / 170 + k.noise(100 + i, 0, 0.25);
    c.at(x, y, size, 0, [&] {
      c.fill("M-0.87 -0.5 H0.87 V2 H-0.87 Z", k.ramp(depth + 0.3));
      c.fill("M0 -0.5 H0.87 V2 H0 Z", k.ramp(depth + 0.55));
      c.fill("M0 -1 L0.87 -0.5 L0 0 L-0.87 -0.5 Z", k.ramp(depth));
    });
  }
}

void blossoms(Canvas& c, const Look& k) {
  const int petals = 6 + 2 * (k.variant % 4);
  c.flood(diagonal(k.ramp(0.65), k.ramp(0.92)));
  for (int i = 7; i >= 0; --i) {
    // Flower 0 comes last, large and near the middle. The other seven surround it, 51.4 degrees
    // being a seventh of a turn.
    const QPointF at = polar(50, 50, i == 0 ? k.noise(9, 0, 8) : k.noise(i, 46, 56), 51.4 * i + 20 * k.variant);
    for (int petal = 0; petal < 2 * petals; ++petal) {
      const bool inner = petal >= petals;
      const double scale = (i == 0 ? 1.5 : k.noise(20 + i, 0.6, 0.95)) * (inner ? 0.68 : 1);
      // The second half of the petals forms an inner ring, smaller and turned by half a petal:
      // with 6 petals, petal 6 lies at 390 degrees, which is 30, between two outer ones.
      c.at(at.x(), at.y(), scale, 360.0 * (petal + (inner ? 0.5 : 0)) / petals,
           [&] { c.oval(0, -12, 30.0 / petals + 1, 9, k.ramp((i == 0 ? 0.25 : 0.52) - (inner ? 0.24 : 0))); });
    }
    c.disc(at.x(), at.y(), i == 0 ? 5.5 : 2.8, k.dark);
  }
}

void tunnel(Canvas& c, const Look& k) {
  const int sides = 3 + k.variant % 4;
  const double twist = k.noise(1, 3, 9);
  c.flood(k.dark);
  for (int i = 0; i < 16; ++i) {
    // Each polygon has 0.82 of the radius before it, from 125 down to about 6. The 0.14 for odd
    // ones makes neighbours contrast on the way in.
    c.fill(regular(50, 52, 125 * std::pow(0.82, i), sides, twist * i), k.ramp(0.9 - i / 14.0 + 0.14 * (i % 2)));
  }
}

void equaliser(Canvas& c, const Look& k) {
  const bool round = k.variant % 2 == 1;
  const int bars = round ? 40 : 11 + 2 * k.variant;
  c.flood(vertical(k.ramp(0.62), k.dark));
  c.glow(50, 50, 58, k.mid, 0.8);
  if (round) c.disc(50, 50, 12, k.light);
  for (int i = 0; i < bars; ++i) {
    const double along = (i + 0.5) / bars;
    const double level = k.noise(i, 0.3, 1);
    const Rgb colour = k.ramp(0.38 * (1 - level));
    if (round) {
      c.line(polar(50, 50, 18, 360 * along), polar(50, 50, 18 + 24 * level, 360 * along), 2, colour);
    } else {
      // The parabola is highest in the middle: a full level reaches 3 + 120 * 0.25 = 33 there and
      // little more than 3 at the ends.
      const double reach = 3 + 120 * level * along * (1 - along);
      // Bars are 88 / bars apart and 55 / bars thick, so the gaps stay in proportion for any
      // count.
      c.line({6 + 88 * along, 50 - reach}, {6 + 88 * along, 50 + reach}, 55.0 / bars, colour);
    }
  }
}

}  // namespace frontend::art::patterns
