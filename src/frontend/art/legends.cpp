// Sleeves of the legendary albums, each drawn after its title, in the order of the auction list.
#include <array>
#include <cmath>

#include "frontend/art/catalog.h"
#include "frontend/art/cover_styles.h"
#include "frontend/art/props.h"

namespace frontend::art {
namespace {

// The indexes i, 100 + i and 200 + i keep one streak's x, y and opacity from sharing a noise
// value. Past 100 streaks the ranges would overlap, and one streak's x would use the index of
// another's y.
void rain(Canvas& c, Rgb colour) {
  const Noise noise{3};
  for (int i = 0; i < 60; ++i) {
    const QPointF top(noise(i, 0, 104), noise(100 + i, -6, 96));
    c.line(top, top + QPointF(-1.6, 7), 0.6, veil(colour, noise(200 + i, 0.3, 0.9)));
  }
}

void crescent(Canvas& c, const Paint& paint) {
  c.fill("M5 -19 C-26 -22 -26 24 5 20 Q13 18 17 11 C-4 18 -12 -10 5 -19 Z", paint);
}

// Drawn around the origin, so the caller places and tilts it. The legs and tail start inside the
// body's outline and are stroked first, so that the body covers their joints; the saddle goes on
// last.
void wooden_horse(Canvas& c) {
  c.stroke("M-6 -2 Q-11 -3 -10 3 M2 -4 L4 -10", 2, kGold);
  c.stroke("M-5 1 L-6 5 L-9 8 M-3 2 L-3 9 M4 1 L9 2 L9 6 M3 2 L6 5 L5 9", 1.6, kCream);
  c.soft_fill(outline("M-7 0 Q-7 -3 -3 -3 H2 L5 -11 L6 -9 L10 -6 L9 -5 L6 -6 Q7 3 2 3 H-4 Q-7 3 -7 0 Z"), 0.4, kCream);
  c.box(-3, -3.6, 5, 4, kRed, 1.4);
}

void porch_light(Canvas& c) {
  c.flood(vertical(0x16244A, 0x4A6A8A));
  starfield(c, {1}, 55, kCream);
  c.fill(swell(78, 2, 120, 0), 0x14202E);
  c.fill("M22 80 V50 H17 L44 28 L58 39 V30 H64 V44 L86 60 H82 V80 H80 V60 H66 V80 Z", 0x0C121F);
  // The lamp hangs in the gap that the house's outline leaves between x 66 and 80, below y 60. The
  // glow comes after the house, to fall on its walls, and before the lamp, which stays crisp.
  c.glow(72, 65, 24, kGold, 0.75);
  c.disc(72, 64, 1.8, kCream);
  c.box(30, 56, 9, 11, kGold);
  c.box(48, 58, 10, 22, kOrange);
  // Starts as wide as the door's foot, x 48 to 58 at y 80, and spreads to 42 to 74 at y 100, so it
  // has to move with the door.
  c.fill("M48 80 H58 L74 100 H42 Z", fading(kGold, 0.55, 80, 100));
}

void second_hand_summer(Canvas& c) {
  c.flood(0x62C2C0);
  c.rays(50, 44, 16, veil(kCream, 0.3));
  c.stroke("M50 60 V102", 3, 0x2B6B45);
  c.mirrored([&] { c.fill("M50 94 Q30 94 26 78 Q46 76 50 94 Z", 0x2B6B45); });
  c.fill(star(50, 44, 34, 16, 0.58), kOrange);
  c.fill(rosette(50, 44, 24, 16, 0.14), kGold);
  c.at(50, 44, 0.54, 0, [&] { props::record(c, 0x4A2418, kRed); });
}

void midnight_arithmetic(Canvas& c) {
  c.flood(vertical(0x0E1033, 0x3B2A7A));
  starfield(c, {3}, 100, kWhite);
  c.glow(50, 50, 50, kBlue, 0.6);
  c.disc(50, 50, 31, kCream);
  // Marks stand 30 degrees apart and end at radius 28, inside the face of 31; each third one
  // starts at 23 instead of 26. A quarter turn maps the set onto itself, so it looks the same
  // whichever axis the angles start from.
  for (int hour = 0; hour < 12; ++hour) {
    c.line(polar(50, 50, hour % 3 == 0 ? 23 : 26, 30 * hour), polar(50, 50, 28, 30 * hour), 1.3, kInk);
  }
  c.stroke("M50 35 V50 L44 29", 2, kInk);
  c.disc(50, 50, 2.6, kRed);
  c.stroke("M8 14 H18 M13 9 V19 M82 14 H92 M9 82 L17 90 M17 82 L9 90 M82 84 H92 M82 88 H92", 1.6, kGold);
}

void tide_tables(Canvas& c) {
  c.flood(vertical(0xF3E6CC, 0xBBD9D6));
  // Drawn before the tower and the lantern, whose box, x 58 to 66 and y 23 to 30, hides the beam's
  // point at (62, 27).
  c.fill("M62 27 L-2 10 V44 Z", veil(kGold, 0.55));
  c.fill("M57 32 H67 L71 80 H53 Z", kWhite);
  // The bands' corners follow the tower's taper. Its left edge goes from x 57 at y 32 to 53 at y
  // 80, a twelfth of a unit per unit down, so at y 50 it is at 57 - 18 / 12 = 55.5, where the
  // first band ends. A change to the tower means working these out again.
  c.fill("M56.2 41 H67.8 L68.5 50 H55.5 Z M54.8 58 H69.2 L70 67 H54 Z M55 23 L62 15 L69 23 Z M54 30 H70 V33 H54 Z",
         0xC9384E);
  c.box(58, 23, 8, 7, kGold);
  // Back to front, each wave 6.5 lower and darker than the last. Dividing by 4.0 gives shares of
  // 0, 0.25 and so on up to 1; an integer 4 would leave the first four waves in one colour.
  for (int i = 0; i < 5; ++i) c.fill(swell(68 + 6.5 * i, 2.4, 25, 130.0 * i), mix(0x6FB8C4, 0x14345C, i / 4.0));
}

void velvet_voltage(Canvas& c) {
  c.flood(0x3A0B33);
  for (int i = 0; i < 10; ++i) c.box(10 * i + 1, -2, 7, 104, vertical(0x9C1458, 0x2A0A2E, 0, 90 + 14 * (i % 3)), 3);
  c.glow(50, 50, 46, kPink, 0.6);
  const QPainterPath bolt = outline("M60 12 L28 56 H47 L40 88 L73 42 H53 Z");
  // One path stroked three times, from wide and faint to narrow and white, reads as a glowing
  // tube. In the opposite order the wide strokes would cover the bright core.
  c.stroke(bolt, 8, veil(kCyan, 0.25));
  c.stroke(bolt, 4, kCyan);
  c.stroke(bolt, 1.5, kWhite);
}

void furnace_hymns(Canvas& c) {
  c.flood(vertical(0x3D0C14, 0xFF7A1F, 0, 85));
  c.fill(star(50, 62, 44, 18, 0.8), veil(kGold, 0.45));
  for (int i = 0; i < 7; ++i) {
    // The middle stack is the tallest, with its top at y 26; the outer two start at 26 + 9 * 3 =
    // 53.
    const double top = 26 + 9 * std::abs(i - 3);
    c.box(14 + 10.6 * i, top, 8.4, 80, kInk);
    // 18.2 is the stack's left edge, 14, plus half its width of 8.4, so the flame stands centred
    // on the top and the window lies 18 to 26 below it.
    c.at(18.2 + 10.6 * i, top, 1, 0, [&] {
      c.fill("M-3 0 Q-6 -6 1 -13 Q0 -7 3 -5 Q4 -2 3 0 Z", kGold);
      c.fill("M-2 26 V21 Q0 18 2 21 V26 Z", kOrange);
    });
  }
  c.box(-1, 86, 102, 16, kInk);
}

void paper_moons(Canvas& c) {
  c.flood(vertical(0x7C88C9, 0xE8B4BC));
  for (const QPointF moon : {QPointF(20, 32), QPointF(52, 60), QPointF(82, 28)}) {
    // Moons that hang lower are larger: y 28 gives a scale of 0.5 and y 60 about 1.07.
    const double scale = moon.y() / 56;
    // The crescent's upper edge is near -19 before scaling, so a thread that ends at -18 stops
    // just inside it, and the moon drawn afterwards covers the end.
    c.line({moon.x(), -1}, {moon.x(), moon.y() - 18 * scale}, 0.5, kCream);
    c.at(moon.x() + 1.5, moon.y() + 2, scale, 0, [&] { crescent(c, veil(kInk, 0.2)); });
    c.at(moon.x(), moon.y(), scale, 0, [&] { crescent(c, kCream); });
  }
  // These threads end 4 above the centres of the stars below, at the same x, and the stars' radius
  // of 5 hides the ends. Change both lists together.
  c.stroke("M10 -1 V70 M88 -1 V74 M37 -1 V18", 0.3, kCream);
  for (const QPointF at : {QPointF(10, 74), QPointF(88, 78), QPointF(37, 22)}) c.fill(star(at.x(), at.y(), 5), kGold);
}

void concrete_psalms(Canvas& c) {
  landscapes::skyline(c, {palette(8), 0, {8}});
  c.rays(50, 54, 14, veil(kCream, 0.16));
  c.box(30, 24, 40, 78, 0x2B2936);
  for (int i = 0; i < 45; ++i) {
    const int floor = i / 5;
    // Floors count from the top, 0 to 8. The middle column is lit on floors 1 to 7 and the other
    // columns on floor 3 alone, which makes a cross: window 15, floor 3 and column 0, is lit,
    // while window 2, floor 0 and column 2, is dark.
    const bool lit = i % 5 == 2 ? floor > 0 && floor < 8 : floor == 3;
    c.box(33.5 + 7 * (i % 5), 28 + 8 * floor, 5, 5.5, lit ? kGold : 0x454255);
  }
}

void far_side_of_sleep(Canvas& c) {
  c.flood(vertical(0xF2A477, 0x41307A, 0, 62));
  c.box(-1, 62, 102, 40, vertical(0x2F8F9E, 0x142B52, 62, 100));
  c.disc(68, 26, 12, kCream);
  // The circles are flattened as paths, not by scaling the canvas, so the pen keeps an even width
  // of 0.5. The first, of radius 18, becomes 18 by 3.24 about (50, 82).
  for (int i = 0; i < 4; ++i)
    c.stroke(QTransform(1, 0, 0, 0.18, 50, 82).map(circle(0, 0, 18 + 10 * i)), 0.5, veil(kWhite, 0.5));
  c.box(27, 50, 3, 26, kInk, 1.5);
  c.box(70, 57, 3, 19, kInk, 1.5);
  c.box(30, 63, 40, 7, kPaper, 2);
  c.box(31, 58.5, 11, 5, kWhite, 2.5);
  c.fill("M43 61 Q56 55 70 61 V72 H43 Z", kRed);
}

void gold_in_the_morning(Canvas& c) {
  c.flood(0xB5651A);
  c.rays(50, 46, 24, 0xD98E1B);
  c.disc(50, 46, 36, vertical(kCream, kGold, 10, 80));
  c.fill(rosette(47, 40, 20, 12, 0.04), 0x2E160F);
  c.fill(
      "M58 34 Q65 40 64 46 L68 53 L64 55 L65 58 L63 60 Q64 67 55 65 Q53 78 66 84 Q76 90 78 101 H18 Q22 86 36 80 "
      "Q43 72 40 56 Z",
      0x2E160F);
  c.ring(48, 62, 4.5, 1.3, kGold);
}

void salt_and_lion(Canvas& c) {
  c.flood(0xC9302F);
  c.box(-1, 33, 102, 34, kGold);
  c.box(-1, 67, 102, 34, 0x1E8A4C);
  c.soft_fill(star(50, 50, 38, 14, 0.78), 1, 0x4A2418);
  c.mirrored([&] {
    c.disc(35, 33, 5.5, 0xE8A63D);
    // The half face runs to x 51, a unit past the middle, so that it overlaps its mirror image and
    // no seam shows at x 50.
    c.fill("M51 29 Q30 29 32 48 Q34 64 44 73 H51 Z", 0xF2B64D);
    c.stroke("M38 45 L45 47", 2.2, kInk);
    c.disc(45.5, 63, 5.5, kCream);
  });
  c.soft_fill(outline("M45 56 H55 L50 61.5 Z"), 0.8, kInk);
}

void nowhere_fast(Canvas& c) {
  c.flood(vertical(0x9AAE8C, 0xE3D9A8));
  for (int i = 0; i < 25; ++i) c.box(0, 4 * i, 100, 0.6, veil(kInk, 0.08));
  c.box(-1, 74, 102, 28, 0x33362F);
  c.stroke("M4 88 H18 M32 88 H46 M60 88 H74 M88 88 H99", 1.5, kCream);
  c.fill("M16 70 V44 Q16 38 22 38 H68 L80 54 Q86 56 86 62 V70 Z", 0xC2502E);
  c.fill("M60 42 H66 L75 54 H60 Z M41 42 H56 V54 H41 Z M22 42 H37 V54 H22 Z", 0x22333B);
  c.box(16, 58, 69, 3, kCream);
  c.box(26, 70, 10, 4, 0x8A8790);
  c.disc(71, 69, 6.5, kInk);
  c.disc(71, 69, 2.6, kSilver);
  c.ring(10, 70, 4, 3.4, kInk);
}

void carousel_street(Canvas& c) {
  c.flood(0x1F7A85);
  c.rays(50, 50, 14, veil(kCream, 0.14));
  c.stroke("M50 18 V7 L58 10 L50 13", 1.2, kGold);
  for (int i = 0; i < 3; ++i) {
    // The pole is 1.2 wide from 25.4, so its middle is at 26, the x of its horse. Horses cover the
    // poles, and the canopy, drawn after both, covers the poles' tops.
    c.box(25.4 + 24 * i, 42, 1.2, 42, kGold);
    c.at(26 + 24 * i, i == 1 ? 61 : 68, 1, -6, [&] { wooden_horse(c); });
  }
  for (int i = 0; i < 6; ++i) {
    const double x = 14 + 12 * i;
    const Rgb stripe = i % 2 == 0 ? kRed : kCream;
    c.fill(polygon({{50, 16}, {x, 42}, {x + 12, 42}}), stripe);
    // Half as wide as its wedge's base of 12 on either side of the centre, so neighbouring
    // scallops just meet.
    c.oval(x + 6, 42, 6, 4.5, stripe);
  }
  c.box(11, 82, 78, 7, kRed, 3);
}

void heartbreak_atlas(Canvas& c) {
  c.flood(0xEFE0C2);
  for (int i = 1; i < 8; ++i) c.ring(50, 50, 10 * i, 0.35, 0xB59B73);
  c.rays(50, 50, 12, veil(0xB59B73, 0.13));
  c.fill("M47 31 C36 10 6 22 14 48 Q21 66 47 84 L44 68 L52 57 L42 46 Z", 0xC42847);
  c.fill("M54 33 C65 12 95 24 87 50 Q80 68 53 86 L50 70 L58 58 L48 47 Z", 0x961C3D);
  // Eleven dots from x 26 to 74, the last at the x of the pin, which is drawn over the route.
  for (int i = 0; i <= 10; ++i) c.disc(26 + 4.8 * i, 46 + 7 * std::sin(i * 0.62), 0.9, kCream);
  c.icon("place", 74, 40, 13, kCream);
}

void last_motel(Canvas& c) {
  landscapes::highway(c, {palette(2), 2, {15}});
  c.box(77, 40, 2, 46, kInk);
  c.box(65, 22, 26, 20, 0x1B6F7A, 4);
  c.stroke(rounded(67, 24, 22, 16, 3), 0.8, kCream);
  c.icon("hotel", 78, 32, 14, kCream);
  c.stroke("M90 47 H66 L70 44 M66 47 L70 50", 1.8, kGold);
  c.fill(star(88, 19, 6), kGold);
}

void public_apology(Canvas& c) {
  c.flood(0xB81F35);
  c.disc(50, 40, 33, kCream);
  c.fill("M16 101 Q14 60 42 54 H58 Q86 60 84 101 Z", kInk);
  c.oval(50, 38, 13, 16, kInk);
  c.fill("M43 55 H57 L50 76 Z", kWhite);
  c.fill("M48 58 H52 L53 68 L50 76 L47 68 Z", kRed);
  c.at(50, 37, 1, -8, [&] { c.box(-18, -3.5, 36, 7, kRed); });
  // A circle squeezed to a quarter of its height, 12 by 3, before it is stroked, so that the line
  // is not thinned with it.
  c.stroke(QTransform(1, 0, 0, 0.25, 51, 15).map(circle(0, 0, 12)), 2, 0xE8A01F);
  // The index is centred on 0, so that offset and tilt mirror each other and the square sinks the
  // outer microphones by 8. Comparing i % 2 with 0 also works below zero, whereas -1 % 2 is -1 and
  // would fail a test for 1.
  for (int i = -2; i <= 2; ++i) {
    c.at(50 + 21 * i, 104 + 2 * i * i, 1, -11 * i, [&] {
      c.box(-2.5, -26, 5, 40, kSlate);
      c.box(-5.5, -35, 11, 14, i % 2 == 0 ? kSilver : kGold, 5.5);
      c.box(-6, -21, 12, 7, kWhite, 1);
    });
  }
}

void night_grid(Canvas& c) {
  c.flood(0x0A0D24);
  constexpr std::array kLevels{3, 5, 7, 4, 6, 8, 5, 3};
  for (int i = 0; i < 64; ++i) {
    const int row = i / 8;
    const Rgb colour = mix(kCyan, 0xFF3DB8, (i % 8 + row) / 14.0);
    const double x = 11.5 + 11 * (i % 8);
    // Each level is the number of lit cells counted from the bottom row, 7: a level of 3 lights
    // rows 5, 6 and 7, and 8 lights the whole column.
    const bool lit = row >= 8 - kLevels.at(i % 8);
    if (lit) c.glow(x, 11.5 + 11 * row, 10, colour, 0.45);
    c.box(x - 4.4, 7.1 + 11 * row, 8.8, 8.8, veil(colour, lit ? 1 : 0.13), 1.8);
  }
}

void stairwell_of_kings(Canvas& c) {
  c.flood(vertical(0x2A3B35, 0x0F1719));
  c.glow(50, 22, 46, kGold, 0.6);
  for (int step = 0; step < 10; ++step) {
    const double half = 10 + 4.4 * step;
    // Steps are 7 tall but only 6.5 apart, so each overlaps the one above by half a unit and no
    // gap shows. The gradient's ends are heights in the drawing, not in the step, and therefore
    // move along with it.
    c.box(50 - half, 36 + 6.5 * step, 2 * half, 7,
          vertical(mix(kCream, 0x5E6B5C, step / 9.0), 0x33403A, 35 + 6.5 * step, 44 + 6.5 * step));
  }
  c.soft_fill(outline("M39 31 L36 15 L44 21 L50 10 L56 21 L64 15 L61 31 Z"), 0.6, kGold);
  c.disc(50, 25, 2, kRed);
}

void immaculate_weather(Canvas& c) {
  c.flood(vertical(0x59C3F0, 0xFFD1E3));
  c.ring(50, 50, 36, 2, kWhite);
  c.fill(star(50, 48, 31, 12, 0.74), kGold);
  c.disc(50, 48, 20, 0xFFE38F);
  c.mirrored([&] {
    c.fill("M50 44 L31 39 Q32 53 42 52 Q48 51 50 44 Z", kInk);
    c.fill("M-4 101 V82 Q4 68 16 76 Q28 68 36 82 Q48 80 52 92 V101 Z", kWhite);
  });
  c.fill("M43 58 Q47 55 50 57 Q53 55 57 58 Q50 66 43 58 Z", 0xE0244D);
}

void amber_rain(Canvas& c) {
  c.flood(vertical(0x2B1408, 0xC46A12));
  c.glow(50, 56, 46, kGold, 0.7);
  // The rain falls behind the umbrella because the canopy is filled after it.
  rain(c, kGold);
  c.stroke("M50 20 V80 Q50 87 44 87 Q39 87 39 81", 2, kInk);
  c.fill("M17 52 C20 14 80 14 83 52 Q72 44 61 52 Q50 44 39 52 Q28 44 17 52 Z", kInk);
  c.stroke("M39 50 Q40 32 50 24 Q60 32 61 50", 0.6, kOrange);
}

void ashes_of_august(Canvas& c) {
  c.flood(vertical(0x1A161C, 0x6B625E));
  c.glow(50, 42, 44, 0xFF4A1F, 0.8);
  c.disc(50, 42, 24, 0xF0592B);
  starfield(c, {21}, 95, kOrange);
  c.fill("M45 92 Q50 70 47 52 H52 Q52 72 57 92 Z", 0x0C0A0E);
  c.stroke("M49 64 L36 50 L33 34 M36 50 L22 46 M51 58 L64 44 L78 41 M64 44 L66 28 M49 54 L47 36 L53 22", 2.2, 0x0C0A0E);
  c.stroke("M33 38 L25 31 M47 38 L41 27 M71 42 L78 32 M28 48 L21 54 M50 30 L58 28", 1.1, 0x0C0A0E);
  c.fill(swell(88, 2, 140, 140), 0x0C0A0E);
}

void friends_forever(Canvas& c) {
  constexpr std::array kFlavours{kRed, kGold, kMint, kViolet, kCyan};
  c.flood(vertical(0xFF8FC0, 0xFFD6E8));
  starfield(c, {22}, 100, kWhite);
  for (int i = 0; i < 5; ++i) {
    // The sticks share a foot at (50, 98) and fan out from -34 to 34 degrees; inside, up the stick
    // is negative y. A sixth one would need a sixth flavour, since at() throws beyond the array.
    c.at(50, 98, 1, 17 * (i - 2), [&] {
      const double y = i % 2 == 0 ? -68 : -48;
      c.line({0, 0}, {0, y}, 1.8, kWhite);
      c.disc(0, y, 12, kFlavours.at(i));
      c.at(0, y, 1, 70 * i, [&] { c.stroke("M0 0 C4 -1 4 5 -1 5 C-8 4 -7 -7 1 -7 Q8 -6 9 1", 1.7, kWhite); });
    });
  }
}

void blue_hour(Canvas& c) {
  c.flood(0x102A5C);
  c.box(8, 10, 46, 52, 0x2559B0);
  c.disc(68, 44, 25, veil(kBlue, 0.6));
  for (int key = 0; key < 12; ++key) c.box(8.4 * key, 80, 7.8, 22, 0xC9DAF5);
  // Black keys sit over the gaps between white ones: key 1 is centred at 8.4 - 2.8 + 2.5 = 8.1,
  // the middle of the gap from 7.8 to 8.4. Gaps 3, 7 and 10 stay bare, which gives a keyboard's
  // groups of two and three.
  for (const int key : {1, 2, 4, 5, 6, 8, 9, 11}) c.box(8.4 * key - 2.8, 79, 5, 13, kInk);
  c.at(48, 46, 1, -20, [&] {
    c.stroke("M-36 0 H20 M-10 0 C-22 0 -22 12 -10 12 H8 C18 12 18 3 8 3 M-6 -7 V12 M0 -7 V12 M6 -7 V12", 2.2, kGold);
    c.fill("M14 -1.2 Q30 -2 37 -11 V11 Q30 2 14 1.2 Z M-39 -3 L-33 0 L-39 3 Z", kGold);
  });
}

void signals_home(Canvas& c) {
  c.flood(vertical(0x0F3340, 0x7FC4BD));
  starfield(c, {24}, 60, kWhite);
  // Opacity falls from 0.85 to 0.25 over the five arcs; a seventh would take it below zero.
  for (int i = 1; i < 6; ++i) c.arc(48, 54, 10 * i, 12, 68, 1.5, veil(kWhite, 1 - 0.15 * i));
  c.fill("M36 64 L26 90 H46 Z", 0x1B3A45);
  c.at(38, 65, 1, 40, [&] {
    c.fill("M-22 -8 Q0 16 22 -8 Z", kWhite);
    c.stroke("M-12 -8 L0 -19 L12 -8", 0.9, kWhite);
    c.disc(0, -19, 2, kRed);
  });
  c.fill(swell(88, 2, 90, 40), 0xE6F2F0);
}

// The array's length comes from the list, so a new sleeve needs no count changed, but it is left
// out of the catalogue until its name stands here.
constexpr auto kSleeves = std::to_array<Drawing>({
    porch_light,     second_hand_summer, midnight_arithmetic, tide_tables,        velvet_voltage,
    furnace_hymns,   paper_moons,        concrete_psalms,     far_side_of_sleep,  gold_in_the_morning,
    salt_and_lion,   nowhere_fast,       carousel_street,     heartbreak_atlas,   last_motel,
    public_apology,  night_grid,         stairwell_of_kings,  immaculate_weather, amber_rain,
    ashes_of_august, friends_forever,    blue_hour,           signals_home,
});

}  // namespace

// The family is begun first, since add_drawings is given a prefix and the drawings but no family.
void add_legends(Catalog& catalog) {
  catalog.begin_family("legends");
  catalog.add_drawings("CoverLegends/", kSleeves);
}

}  // namespace frontend::art
