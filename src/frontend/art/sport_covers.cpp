// Boxes of licensed sports games: every sport is shown in each of a handful of compositions.
#include <array>

#include "frontend/art/catalog.h"
#include "frontend/art/cover_styles.h"
#include "frontend/art/props.h"

namespace frontend::art {
namespace {

// Covers run from first_cover to last_cover, both included. The three drawings let any composition
// show any sport without knowing which it is.
struct Sport {
  int first_cover;
  int last_cover;
  Rgb ground;
  Drawing token;                       // the ball, or what stands for it
  Drawing markings;                    // the field from above, about the origin
  void (*player)(Canvas&, Rgb shirt);  // in action, with the ground 30 units below the origin
};

constexpr double kChalk = 1.1;
// Chosen by variant. The longest run, 26 covers in six compositions, reaches variant 4, so five
// kits are enough for no stadium cover of a sport to repeat one.
constexpr std::array kKits{kRed, kGold, kCyan, kPaper, kViolet};

void football_pitch(Canvas& c) {
  c.stroke(
      "M-32 -46 H32 V46 H-32 Z M-32 0 H32 M-17 -46 V-30 H17 V-46 M-17 46 V30 H17 V46 M-8 -46 V-40 H8 V-46 "
      "M-8 46 V40 H8 V46 M-7 -30 Q0 -23 7 -30 M-7 30 Q0 23 7 30",
      kChalk, kWhite);
  c.ring(0, 0, 10, kChalk, kWhite);
}

void basketball_court(Canvas& c) {
  // Half a court is painted twice, the second time turned by 180 degrees about the centre.
  for (const int turn : {0, 180}) {
    c.at(0, 0, 1, turn, [&] {
      c.box(-8, -46, 16, 21, 0xC9384E);
      c.stroke("M-31 0 V-46 H31 V0 Z M-25 -46 C-28 -4 28 -4 25 -46 M-8 -46 V-25 H8 V-46", kChalk, kWhite);
      c.ring(0, -25, 6, kChalk, kWhite);
    });
  }
  c.ring(0, 0, 8, kChalk, kWhite);
}

void gridiron(Canvas& c) {
  for (const int y : {-48, 36}) c.box(-32, y, 64, 12, 0x27408F);
  c.stroke("M-32 -48 H32 V48 H-32 Z", kChalk, kWhite);
  // Short marks come every 3 units and a full line at every fourth step, from -36 to 36, which are
  // the inner edges of the two end zones.
  for (int y = -36; y <= 36; y += 3) {
    if (y % 12 == 0) c.box(-32, y - 0.5, 64, 1, kWhite);
    for (const int x : {-31, -9, 6, 28}) c.box(x, y - 0.25, 3, 0.5, kWhite);
  }
}

void tennis_court(Canvas& c) {
  c.box(-28, -44, 56, 88, 0x2F6FCF);
  c.stroke("M-28 -44 H28 V44 H-28 Z M-21 -44 V44 M21 -44 V44 M-21 -23 H21 M-21 23 H21 M0 -23 V23", kChalk, kWhite);
  c.line({-33, 0}, {33, 0}, 2, kInk);
}

void circuit(Canvas& c) {
  const QPainterPath lap = outline(
      "M-28 20 V-26 C-28 -46 2 -46 2 -28 C2 -12 32 -34 32 -8 C32 10 2 0 4 16 "
      "C6 26 28 22 24 36 C20 48 -28 46 -28 20 Z");
  // One path stroked three times, ever narrower: what stays visible is a road 9 wide with a white
  // and a red edge, 1 unit each on both sides.
  c.stroke(lap, 13, kRed);
  c.stroke(lap, 11, kWhite);
  c.stroke(lap, 9, 0x33304A);
  // White squares of a chequered line, four columns by three rows. Counting in twos gives columns
  // 0 and 2, and the odd row shifts them to 1 and 3. The line spans x -32.5 to -23.5, exactly the
  // road's width around its straight at x -28.
  for (int i = 0; i < 12; i += 2) {
    const int row = i / 4;
    c.box(-32.5 + 2.25 * (i % 4 + row % 2), 2.25 * row, 2.25, 2.25, kWhite);
  }
}

// Athletics and boxing share their covers, so the arena holds a ring inside a track.
void arena(Canvas& c) {
  c.box(-36, -50, 72, 100, 0xD1533F, 36);
  c.box(-22, -36, 44, 72, 0x3C9E66, 22);
  // The corner radius equals half the width, so the ends are half circles joined by straights of
  // 28. Lane 0 follows the edge of the green (44 by 72) and lane 4 the outer edge of the track (72
  // by 100).
  for (int lane = 0; lane < 5; ++lane) {
    const double half = 22 + 3.5 * lane;
    c.stroke(rounded(-half, -half - 14, 2 * half, 2 * half + 28, half), 0.6, kWhite);
  }
  c.box(-15, -15, 30, 30, 0x2F62D9, 1);
  c.stroke("M-12 -12 H12 V12 H-12 Z", kChalk, kWhite);
  // Radius 17 at 45 degrees is about (12, -12), so the posts stand on the corners of the ropes.
  for (int post = 0; post < 4; ++post) c.fill(circle(0, 0, 2).translated(polar(0, 0, 17, 45 + 90 * post)), kRed);
}

void striker(Canvas& c, Rgb shirt) {
  props::figure(c, {{-5, -18}, "M-24 -8 L-15 -17 L-5 -17 L7 -16 L15 -23", "M-9 28 L-2 15 L0 0 L14 4 L26 -2"}, kInk,
                shirt);
  // Just beyond the raised foot, which ends at (26, -2); move one and the other must follow.
  c.at(32, -12, 0.2, 0, [&] { props::football(c); });
}

void dunker(Canvas& c, Rgb shirt) {
  c.stroke("M36 -44 V-24 M36 -30 H41 V30", 1.8, kInk);
  c.stroke("M24 -30 L27 -20 H32 L35 -30 M27 -30 L31 -20 M32 -30 L28 -20", 0.7, kWhite);
  c.line({23, -30}, {36, -30}, 1.6, kRed);
  // Player and ball shrink together while the hoop keeps its size. The ball ends up near (13,
  // -39), above and to the left of the rim, which starts at x 23.
  c.at(-6, -2, 0.92, 0, [&] {
    props::figure(c, {{3, -18}, "M-16 -6 L-9 -15 L3 -17 L13 -24 L18 -35", "M-20 20 L-7 14 L0 0 L14 5 L8 18"}, kInk,
                  shirt);
    c.at(21, -40, 0.2, 0, [&] { props::basketball(c); });
  });
}

void passer(Canvas& c, Rgb shirt) {
  props::figure(c, {{-1, -18}, "M-16 -30 L-14 -18 L-1 -18 L11 -17 L22 -22", "M-19 27 L-9 14 L0 0 L12 12 L14 28"}, kInk,
                shirt);
  // Shoulder pads and helmet go over the finished figure. The ball below is placed by the end of
  // the raised arm at (-16, -30).
  c.line({-7, -18}, {5, -18}, 7, shirt);
  c.disc(-1.4, -27, 6, kWhite);
  c.stroke("M1 -27 H7 V-23 H1", 1.2, kInk);
  c.at(-17, -34, 0.24, -20, [&] { props::gridiron_ball(c); });
}

void returner(Canvas& c, Rgb shirt) {
  props::figure(c, {{4, -18}, "M-15 -19 L-7 -13 L4 -17 L14 -15 L22 -21", "M-21 26 L-9 15 L0 0 L14 11 L13 28"}, kInk,
                shirt);
  // The origin of the racket is the hand at (22, -21), so it can be turned without leaving the
  // grip.
  c.at(22, -21, 1, 25, [&] {
    c.stroke("M0 1 V-7 M0 -7 C-10 -12 -6 -23 0 -23 C6 -23 10 -12 0 -7", 1.5, kInk);
    c.stroke("M-2.2 -9 V-22 M2.2 -9 V-22 M-5 -13 H5 M-5 -18 H5", 0.5, kInk);
  });
  c.at(38, -24, 0.11, 0, [&] { props::tennis_ball(c); });
}

// Takes the place of a player, so the shirt colour becomes the livery. The wheels, 8 in radius
// around y 22, touch the ground at 30.
void racing_car(Canvas& c, Rgb livery) {
  c.stroke("M-60 2 H-42 M-54 10 H-40 M-50 -6 H-36", 1.2, veil(kWhite, 0.7));
  c.fill("M-38 2 H-26 V7 H-31 L-29 16 H-36 Z M30 24 H43 V20 L45 27 H30 Z", kInk);
  c.disc(0, 11, 4.2, kWhite);
  c.box(0.5, 9.5, 4, 2, kInk, 1);
  c.fill("M-33 25 V16 L-12 4 H-6 L-5 14 H8 Q28 15 42 23 L40 25 Z", livery);
  c.fill("M-14 18 H12 L16 22 H-14 Z", kWhite);
  for (const int x : {-24, 25}) {
    c.disc(x, 22, 8, kInk);
    c.ring(x, 22, 4, 1.4, kGold);
  }
}

void champion(Canvas& c, Rgb shirt) {
  // The podium occupies the space down to the ground, so the figure is raised and made smaller:
  // its feet, at 28, come to y 14.6, close to the top step at 17.
  c.box(-36, 24, 72, 8, kSilver, 1);
  c.box(-14, 17, 28, 15, kWhite, 1);
  c.fill(star(0, 25, 4.5), kOrange);
  c.at(0, -10, 0.88, 0, [&] {
    props::figure(c, {{0, -18}, "M-17 -35 L-12 -23 L0 -16 L12 -23 L17 -35", "M-9 28 L-6 14 L0 0 L6 14 L9 28"}, kInk,
                  shirt);
    for (const int x : {-17, 17}) c.disc(x, -36, 3.4, kInk);
    c.stroke("M-3 -20 L0 -13 L3 -20", 1, kWhite);
    c.disc(0, -12, 2.6, kGold);
  });
}

// The ranges have gaps between them, and a number in a gap gets no picture here.
constexpr auto kSports = std::to_array<Sport>({
    {530, 555, 0x35A060, props::football, football_pitch, striker},
    {560, 575, 0xE0A25C, props::basketball, basketball_court, dunker},
    {600, 615, 0x2C8A57, props::gridiron_ball, gridiron, passer},
    {630, 645, 0xD66F45, props::tennis_ball, tennis_court, returner},
    {660, 675, 0x5E7391, props::racing_helmet, circuit, racing_car},
    {700, 714, 0x2F7D8C, props::medal, arena, champion},
});

void token(Canvas& c, const Sport& sport, QPointF centre, double scale, double angle) {
  c.at(centre.x(), centre.y(), scale, angle, [&] { sport.token(c); });
}

void in_the_stadium(Canvas& c, const Sport& sport, const Look& k) {
  c.flood(vertical(k.deep, k.warm, 0, 62));
  props::spotlights(c, k.light);
  c.fill("M-1 40 Q50 62 101 40 V80 H-1 Z", k.ramp(0.62));
  // Four rows of 30 heads, with odd rows shifted by half a step. The last term bends the rows
  // along the stand: at x 50 it lowers row 0 by 10.9, much as the stand's edge dips from 40 to 51,
  // and row 3 by just 5, as the rows flatten towards the pitch.
  for (int i = 0; i < 120; ++i) {
    const int row = i / 30;
    const double x = i % 30 * 3.4 + row % 2 * 1.7;
    c.disc(x, 44 + 4.5 * row + x * (100 - x) / (230 + 90 * row), 0.8, veil(k.light, k.noise(i, 0.15, 0.8)));
  }
  c.box(-1, 68, 102, 34, vertical(lighter(sport.ground, 0.15), darker(sport.ground, 0.35), 68, 100));
  c.box(-1, 66, 102, 2.4, k.light);
  c.oval(50, 85, 26, 2.6, veil(kInk, 0.25));
  // The ground, 30 below the origin, lands at y 84.4, on the shadow at 85.
  c.at(48, 55, 0.98, 0, [&] { sport.player(c, kKits.at(k.variant % kKits.size())); });
}

void close_up(Canvas& c, const Sport& sport, const Look& k) {
  constexpr std::array kBackdrops{patterns::halftone, patterns::facets, patterns::tunnel, patterns::ripples};
  // Adding first_cover makes sports start at different backdrops: football (530) starts with the
  // tunnel, basketball (560) with the halftone.
  kBackdrops.at((k.variant + sport.first_cover) % kBackdrops.size())(c, k);
  c.glow(52, 56, 46, k.dark, 1);
  token(c, sport, {50, 52}, 0.85, k.noise(1, -28, 10));
}

void from_above(Canvas& c, const Sport& sport, const Look& k) {
  c.flood(diagonal(lighter(sport.ground, 0.1), mix(sport.ground, k.dark, 0.45)));
  c.at(48, 48, k.noise(1, 0.95, 1.3), 16 + 23 * k.variant, [&] {
    // The stripes reach 90 units out because the field is turned about (48, 48): the far corner of
    // the canvas is 73.5 away, or 77.4 at the smallest scale, 0.95.
    for (int y = -96; y < 96; y += 24) c.box(-90, y, 180, 12, veil(kWhite, 0.06));
    sport.markings(c);
  });
  c.glow(65, 70, 24, kInk, 0.7);
  token(c, sport, {62, 65}, 0.52, k.noise(2, -30, 20));
}

void against_the_sun(Canvas& c, const Sport& sport, const Look& k) {
  c.flood(vertical(k.ramp(0.65), k.warm));
  // Largest disc first, so that the bright sun of radius 29 lies over its two faint halos.
  for (int i = 2; i >= 0; --i) c.disc(50, 52, 29 + 9 * i, veil(k.light, i == 0 ? 0.9 : 0.16));
  c.box(-1, 82, 102, 20, k.dark);
  c.at(48, 53, 0.96, 0, [&] { sport.player(c, k.deep); });
}

void in_flight(Canvas& c, const Sport& sport, const Look& k) {
  c.flood(diagonal(k.deep, k.dark));
  starfield(c, k.noise, 100, k.warm);
  c.at(57, 44, 1, k.noise(20, 25, 55), [&] {
    // Seven streaks side by side, about as wide to the left as to the right, start at the centre
    // of the ball, which is painted afterwards and hides their blunt ends.
    for (int i = 0; i < 7; ++i) {
      const double length = k.noise(i, 55, 100);
      c.box(-19.5 + 5.6 * i, 0, 5, length, fading(k.tone(i % 3), 1, 15, length), 2.5);
    }
  });
  c.glow(57, 44, 36, k.warm, 0.8);
  token(c, sport, {57, 44}, 0.7, -25);
}

void with_the_cup(Canvas& c, const Sport& sport, const Look& k) {
  c.flood(vertical(k.dark, k.mid, 0, 110));
  props::spotlights(c, k.light);
  for (int i = 0; i < 30; ++i) {
    // Columns use noise 0 to 29 and heights 40 to 69, which keeps them independent. Heights stop
    // at 74, above the table at 80.
    c.at(k.noise(i, 0, 100), k.noise(40 + i, 0, 74), 1, 47 * i, [&] { c.box(0, 0, 2.6, 1.2, k.tone(i % 3)); });
  }
  c.box(-1, 80, 102, 22, vertical(k.deep, k.dark, 80, 100));
  c.at(45, 52, 1, 0, [&] { props::cup(c); });
  token(c, sport, {67, 73}, 0.44, -12);
}

// The order decides which composition a cover number gets, so a change here alters existing
// covers.
constexpr std::array kCompositions{in_the_stadium, close_up, from_above, against_the_sun, in_flight, with_the_cup};

// Everything follows from the number, so a cover keeps its look. Football cover 543 has index 13:
// composition 1, the close-up, in variant 2. Odd variants are flipped, which sets the second run
// of six apart from the first.
void paint_sport_cover(Canvas& c, const Sport& sport, int number) {
  const int index = number - sport.first_cover;
  const int count = kCompositions.size();
  const Look look{palette(number), index / count, {number}};
  c.flipped(look.variant % 2 == 1, [&] { kCompositions.at(index % count)(c, sport, look); });
}

}  // namespace

void add_sport_covers(Catalog& catalog) {
  catalog.begin_family("sport-covers");
  for (const Sport& sport : kSports) {
    for (int number = sport.first_cover; number <= sport.last_cover; ++number) {
      catalog.add("covers/background/" + QString::number(number),
                  [sport, number](Canvas& c) { paint_sport_cover(c, sport, number); });
    }
  }
}

}  // namespace frontend::art
