/*
 * Draws the props in layers, from back to front, so later shapes hide the ends and joins of
 * earlier ones. Gradient ends are given in the same coordinates about the origin, so a caller
 * moves, scales or tilts a whole prop by wrapping the call in Canvas::at. The spotlights are the
 * exception: they use canvas coordinates from 0 to 100.
 */
#include "frontend/art/props.h"

namespace frontend::art::props {
namespace {

constexpr Rgb kOldGold = 0xD98E1B;

// A crescent of shadow at the lower right. Its tips, 21.2 across and 21.2 up or down, lie on a
// circle of radius 30, so it fits only balls of that size, and is painted last to darken their
// markings too.
void shade_ball(Canvas& c) {
  c.fill("M21.2 -21.2 C33 -9.5 33 9.5 21.2 21.2 C9.5 33 -9.5 33 -21.2 21.2 C6 28 28 6 21.2 -21.2 Z", veil(kInk, 0.2));
}

}  // namespace

void football(Canvas& c) {
  c.disc(0, 0, 30, kWhite);
  c.fill(regular(0, 0, 10.5, 5), kInk);
  for (int i = 0; i < 5; ++i) {
    c.at(0, 0, 1, 72 * i, [&] {
      c.fill("M0 -19 L-9.5 -25 L-8.5 -28.8 Q0 -31.2 8.5 -28.8 L9.5 -25 Z", kInk);
      // The second line joins this patch to the next: corner (-9.5, -25), turned by 72 degrees,
      // comes to about (20.8, -16.8).
      c.stroke("M0 -10 V-19 M9.5 -25 L20.8 -16.8", 1, kInk);
    });
  }
  shade_ball(c);
}

void basketball(Canvas& c) {
  c.disc(0, 0, 30, vertical(0xFFA347, 0xE8661F, -30, 30));
  c.stroke("M0 -29 V29 M-29 0 H29 M-20 -21 Q-4 0 -20 21 M20 -21 Q4 0 20 21", 1.7, 0x4A1F14);
  shade_ball(c);
}

void gridiron_ball(Canvas& c) {
  c.soft_fill(outline("M-32 0 C-18 -26 18 -26 32 0 C18 26 -18 26 -32 0 Z"), 1.5, vertical(0xC26B3A, 0x7A361C, -20, 20));
  c.stroke("M-19 -13 Q-22 0 -19 13 M19 -13 Q22 0 19 13", 3.4, kCream);
  c.stroke("M-11 -5 H11 M-7.5 -9 V-1 M-2.5 -9 V-1 M2.5 -9 V-1 M7.5 -9 V-1", 1.8, kWhite);
}

void tennis_ball(Canvas& c) {
  c.disc(0, 0, 30, vertical(0xEAF76B, 0xB2D62E, -30, 30));
  c.stroke("M-18 -22 C-2 -10 -2 10 -18 22 M18 -22 C2 -10 2 10 18 22", 2.8, kWhite);
  shade_ball(c);
}

void racing_helmet(Canvas& c) {
  c.fill("M-25 19 C-38 -10 -20 -28 0 -28 C20 -28 29 -14 30 2 L32 18 Q31 26 20 26 Z",
         vertical(kWhite, kSilver, -10, 30));
  c.fill("M-28 7 L31 13 L31.8 18 L-26.5 14 Z M-21 -20 Q0 -27 21 -20 L25 -15 Q0 -21 -26 -13 Z", kRed);
  c.fill("M28 -11 Q31 -2 31 8 L2 4 Q-8 2 -8 -4 Q-8 -11 2 -11 Z", kInk);
  c.stroke("M12 -1 L17 -7 M20 1 L24 -5", 1.6, kCyan);
  c.disc(-3, -4, 2, kSilver);
}

void boxing_glove(Canvas& c) {
  c.fill("M-14 14 C-24 -4 -24 -30 0 -30 C22 -30 22 -14 19 -6 C32 -8 28 10 14 16 Z",
         vertical(0xFF5A68, 0xC41E3F, -30, 16));
  c.stroke("M19 -6 Q11 -4 9 4", 1.6, 0x8A1230);
  c.stroke("M-13 -14 Q-11 -23 -2 -24", 2.6, veil(kWhite, 0.55));
  c.box(-15, 14, 30, 16, kPaper, 3);
  c.box(-7, 19, 14, 6, kRed, 1.5);
}

void medal(Canvas& c) {
  c.fill("M-21 -32 H-8 L7 -6 H-6 Z", 0x2F62D9);
  c.fill("M21 -32 H8 L-7 -6 H6 Z", kRed);
  // Hides the crossing of the ribbons. The inner disc runs its gold the other way, from dark to
  // light, and so looks sunken.
  c.disc(0, 11, 21, vertical(0xFFE38F, kOldGold, -10, 32));
  c.disc(0, 11, 16, vertical(kOldGold, kGold, -5, 27));
  c.fill(star(0, 11.5, 11.5), kCream);
}

void cup(Canvas& c) {
  const Paint gold = vertical(0xFFE38F, kOldGold, -30, 24);
  // The handles go first, so that the bowl covers their inner ends.
  c.stroke("M-16 -23 H-26 Q-27 -5 -11 -3 M16 -23 H26 Q27 -5 11 -3", 3.4, kOldGold);
  c.fill("M-18 -30 H18 Q19 0 3.5 6 V14 Q11 16 11 21 H-11 Q-11 16 -3.5 14 V6 Q-19 0 -18 -30 Z", gold);
  c.stroke("M-13 -25 Q-13 -12 -9 -5", 2, veil(kWhite, 0.6));
  c.fill(star(1, -15, 7.5), kCream);
  c.box(-16, 21, 32, 9, 0x4A2C3F, 2);
  c.box(-7, 24, 14, 3, kGold, 1);
}

void laurel(Canvas& c, const Paint& paint) {
  for (const int side : {-1, 1}) {
    for (int i = 0; i < 7; ++i) {
      // Seven stems a side, at 168 down to 54 degrees in steps of 19; `side` flips the angle and
      // the spread of the leaves, which makes the halves mirror images.
      const double angle = side * (168 - 19 * i);
      const QPointF stem = polar(0, 0, 28, angle);
      for (const int spread : {52, 112}) {
        c.at(stem.x(), stem.y(), 1, angle - side * spread, [&] { c.fill("M0 0 Q-4 -5 0 -10 Q4 -5 0 0 Z", paint); });
      }
    }
  }
}

void record(Canvas& c, Rgb rim, Rgb label) {
  c.disc(0, 0, 30, rim);
  for (const int radius : {16, 21, 26}) c.ring(0, 0, radius, 0.7, veil(kWhite, 0.25));
  for (const int from : {25, 205}) c.arc(0, 0, 23.5, from, from + 40, 2, veil(kWhite, 0.5));
  c.disc(0, 0, 11, label);
  c.disc(0, 0, 2, kInk);
}

void loudspeaker(Canvas& c) {
  c.box(-19, -30, 38, 60, vertical(0x3A3456, 0x211C36, -30, 30), 4);
  c.disc(0, -17, 6.5, kInk);
  c.disc(0, -17, 3, kSilver);
  c.disc(0, 10, 15, kInk);
  c.disc(0, 10, 12, kGold);
  c.disc(0, 10, 5, kInk);
}

void figure(Canvas& c, const Pose& pose, Rgb body, Rgb shirt) {
  c.stroke(pose.legs, 5.6, body);
  c.stroke(pose.arms, 4.2, body);
  c.line({0, 0}, pose.neck * 0.3, 9.5, body);
  // The shirt starts at 0.25 of the way to the neck, before the body's 0.3, so no gap opens
  // between them.
  c.line(pose.neck * 0.25, pose.neck * 0.9, 10, shirt);
  // The head lies on the line from hips to neck, 1.44 times as far out, and so leans with the
  // body.
  c.disc(pose.neck.x() * 1.44, pose.neck.y() * 1.44, 5, body);
}

void spotlights(Canvas& c, Rgb colour) {
  c.mirrored([&] {
    c.fill("M6 -2 H12 L78 100 H30 Z", fading(colour, 0.42, 0, 100));
    c.glow(9, 0, 20, colour, 0.9);
  });
}

}  // namespace frontend::art::props
