// The studio and the office, which stand behind whole screens and are therefore kept dim.
#include <cmath>

#include "frontend/art/catalog.h"
#include "frontend/art/props.h"

namespace frontend::art {
namespace {

// The rooms are painted on a canvas 100 units high and thus about 177.8 wide, hence the middle at
// x 89 and the boxes that run from -1 to 179. The 16.0 matters: in whole numbers 16 / 9 would be
// 1.
constexpr double kWide = 16.0 / 9;

// The seams fan out from x 89 to give depth: they lie 12 units apart at the wall and 20 at the
// front, so seam 3 runs from 125 to 149.
void floorboards(Canvas& c) {
  c.box(-1, 78, 180, 24, vertical(0x33203F, 0x150F22, 78, 100));
  for (int i = -8; i <= 8; ++i) c.line({89.0 + 12 * i, 78}, {89.0 + 20 * i, 100}, 0.3, veil(kInk, 0.5));
}

// The cone of light goes down first, so that cord, bulb and shade stay crisp on top of it. The
// shade comes last and hides the upper half of the bulb.
void pendant(Canvas& c, double x, Rgb light) {
  c.fill(polygon({{x - 4, 13}, {x + 4, 13}, {x + 22, 76}, {x - 22, 76}}), fading(light, 0.26, 13, 76));
  c.line({x, 0}, {x, 8}, 0.5, kInk);
  c.disc(x, 13, 1.8, kCream);
  c.at(x, 13, 1, 0, [&] { c.fill("M-5 0 C-5 -7.5 5 -7.5 5 0 Z", kInk); });
}

// Twelve tiles in three columns and four rows: tile 7 is row 2, column 1, at (21, 40). Quarter
// turns make the grooves alternate between upright and level, and as the number of columns is odd,
// colours alternate down as well as across.
void acoustic_foam(Canvas& c) {
  for (int i = 0; i < 12; ++i) {
    const int row = i / 3;
    c.at(10 + 11 * (i % 3), 18 + 11 * row, 1, 90 * i, [&] {
      c.box(-5, -5, 10, 10, i % 2 == 0 ? 0x45286E : 0x5E2156, 0.8);
      c.stroke("M-2.5 -3.5 V3.5 M0 -3.5 V3.5 M2.5 -3.5 V3.5", 0.8, veil(kInk, 0.35));
    });
  }
}

// Painted from back to front: frame, room, slats, window bars, instruments, microphone, then the
// faint reflections over them all. The reflections keep within the pane, x 44 to 134 and y 14 to
// 50, so nothing has to be clipped.
void vocal_booth(Canvas& c) {
  c.box(42, 12, 94, 40, 0x7A4A3F, 1);
  c.box(44, 14, 90, 36, vertical(0x4A2385, 0xB8356F, 14, 56));
  for (int slat = 0; slat < 15; ++slat) c.box(46 + 6 * slat, 14, 2, 36, veil(kInk, 0.14));
  c.stroke("M68 14 V50 M110 14 V50", 1.4, 0x7A4A3F);
  c.icon("piano", 122, 41, 16, veil(kInk, 0.55));
  c.icon("headphones", 56, 30, 13, veil(kInk, 0.55));
  c.glow(89, 32, 18, kOrange, 0.6);
  c.stroke("M89 49.5 V41 M84 33 Q84 41 89 41 Q94 41 94 33", 1, kInk);
  c.box(86, 24, 6, 14, kSilver, 3);
  c.stroke("M87 28 H91 M87 30.5 H91 M87 33 H91", 0.5, kSlate);
  c.fill("M82 14 H92 L80 50 H70 Z M124 14 H128 L116 50 H112 Z", veil(kWhite, 0.06));
  c.glow(89, 7, 14, kRed, 0.5);
  c.box(80, 4.5, 18, 5, kRed, 1.4);
  c.text(QStringLiteral("ON AIR"), 89, 7, 2.6, kWhite);
}

// 100 units wide, with the middle of its back edge at the origin.
void mixing_desk(Canvas& c) {
  // Faders draw noise at indices 0 to 13 and meters at 20 to 33, so the two never share a value.
  const Noise noise{5};
  c.box(-46, 26, 92, 14, kInk);
  c.box(-42, -7, 84, 8, 0x1D1830, 1.5);
  c.fill("M-42 0 H42 L50 24 H-50 Z", vertical(0x3D3660, 0x544B7D, 0, 24));
  c.box(-51, 23.5, 102, 4, 0x28223F, 2);
  for (int i = 0; i < 14; ++i) {
    // Spreads the channels with the slope of the desk: they are 5.7 units apart at the back (y 0)
    // and 6.7 at y 21, where the last channel lies at x 43.55, inside the edge at 49.
    const auto on_desk = [i](double y) { return QPointF((i - 6.5) * (5.7 + y / 21), y); };
    const Rgb colour = mix(kCyan, kPink, i / 13.0);
    const QPointF fader = on_desk(noise(i, 12, 20));
    // The negative height makes the bar rise from y -1.5 to a tip between -2.5 and -6, still on
    // the panel that starts at -7.
    c.box(on_desk(0).x() - 1.6, -1.5, 3.2, -noise(20 + i, 1, 4.5), i % 5 == 2 ? kGold : kMint);
    for (const int y : {3, 7}) c.oval(on_desk(y).x(), y, 1.4, 1.1, y == 3 ? colour : kGrey);
    c.line(on_desk(11), on_desk(21.5), 0.6, kInk);
    c.box(fader.x() - 1.8, fader.y() - 0.9, 3.6, 1.8, kPaper, 0.5);
  }
}

void studio(Canvas& c) {
  c.flood(vertical(0x2A1A4D, 0x1B1230));
  floorboards(c);
  c.mirrored([&] {
    acoustic_foam(c);
    pendant(c, 21, kPink);
  });
  vocal_booth(c);
  c.mirrored([&] {
    c.stroke("M34 68 V88 M28 88 H40", 1.8, kInk);
    c.at(34, 57, 0.42, 0, [&] { props::loudspeaker(c); });
  });
  // The desk comes last, as the nearest thing. At this scale it covers y 56 to 101, so it clears
  // the booth, which ends at 52, and runs off the lower edge.
  c.at(89, 63, 0.95, 0, [&] { mixing_desk(c); });
}

void city_window(Canvas& c) {
  const Noise noise{9};
  c.box(46, 8, 86, 58, vertical(0x38247A, 0xE8687A, 8, 66));
  c.disc(108, 38, 9, veil(kCream, 0.85));
  for (int i = 0; i < 10; ++i) {
    const double x = 46 + 8.6 * i;
    const double top = noise(i, 28, 52);
    c.box(x, top, 8, 66 - top, i % 2 == 0 ? 0x2B1B57 : 0x40256B);
    for (int pane = 0; pane < 8; ++pane) {
      const int floor = pane / 2;
      // Pane 5 is floor 2, right-hand column. The lowest pane ends 12.5 below the roof, and roofs
      // lie no lower than 52, so panes stay above the sill at 66. The index 20 + 8 * i + pane is
      // different for each pane and clear of the roofs' 0 to 9.
      if (noise(20 + 8 * i + pane) < 0.5) c.box(x + 1.8 + 3 * (pane % 2), top + 2 + 3 * floor, 1.3, 1.5, kGold);
    }
  }
  c.stroke("M46 8 H132 V66 H46 Z M74.7 8 V66 M103.3 8 V66", 1.6, kInk);
}

void framed_record(Canvas& c, double x, Rgb metal) {
  c.box(x - 8, 24, 16, 21, metal, 0.8);
  c.box(x - 7.2, 24.8, 14.4, 19.4, kInk);
  c.at(x, 32.5, 0.2, 0, [&] { props::record(c, metal, kRed); });
  c.box(x - 3, 40.6, 6, 1.4, metal);
}

void executive_desk(Canvas& c) {
  c.oval(89, 91, 50, 6, 0x4A1F4F);
  // The chair precedes the desk, whose top and front cover its lower part.
  c.box(79, 50, 20, 26, 0x8F1C3F, 6);
  c.box(58, 72, 62, 19, vertical(0x40262E, 0x54323A, 72, 91));
  c.box(53, 69.5, 72, 3.5, 0x8F5B47, 1);
  c.box(81, 59, 16, 10.5, kSilver, 1);
  c.disc(89, 64, 1.4, kWhite);
  c.glow(66, 63, 13, kGold, 0.55);
  c.stroke("M57 69 H63 M60 69 L58 61 L64 56", 0.9, kInk);
  c.fill("M62 55 Q68 52 70 59 L63 61 Z", kGold);
  c.at(113, 63.8, 0.19, 0, [&] { props::cup(c); });
}

void house_plant(Canvas& c) {
  // Seven leaves fan out to 51 degrees on either side and shrink to 0.73 of full size. The pot is
  // painted afterwards to hide the point at (22, 76) where they meet.
  for (int leaf = -3; leaf <= 3; ++leaf) {
    c.at(22, 76, 1 - 0.09 * std::abs(leaf), 17 * leaf,
         [&] { c.fill("M0 0 Q-6 -16 0 -27 Q6 -16 0 0 Z", leaf % 2 == 0 ? 0x2A8A6B : 0x1C6157); });
  }
  c.fill("M16 74 H28 L26 87 H18 Z", 0xA85544);
}

void sofa(Canvas& c) {
  c.stroke("M140 82 V86 M168 82 V86", 1.4, kInk);
  c.box(138, 62, 32, 18, 0x3B3585, 3);
  c.box(138, 74, 32, 8, 0x4F48A8, 2);
  for (const int x : {135, 168}) c.box(x, 69, 5, 13, 0x2F2A6B, 2.4);
  c.at(146, 70, 1, -12, [&] { c.box(-4, -4, 8, 8, kGold, 1.6); });
}

void office(Canvas& c) {
  c.flood(vertical(0x241A45, 0x2E1F4D));
  floorboards(c);
  c.mirrored([&] {
    framed_record(c, 13, kSilver);
    framed_record(c, 32, kGold);
    pendant(c, 22.5, kGold);
  });
  city_window(c);
  executive_desk(c);
  house_plant(c);
  sofa(c);
}

void producer_at_work(Canvas& c) {
  c.flood(vertical(0x4F7DF0, 0x2A1A6B));
  c.glow(50, 36, 44, kCyan, 0.5);
  c.box(30, 22, 40, 27, kInk, 2.5);
  for (int i = 0; i < 11; ++i) {
    const double reach = Noise{2}(i, 1.5, 9.5);
    c.line({35.0 + 3 * i, 35.5 - reach}, {35.0 + 3 * i, 35.5 + reach}, 1.7, kMint);
  }
  c.mirrored([&] { c.at(18, 42, 0.42, 0, [&] { props::loudspeaker(c); }); });
  c.box(-1, 88, 102, 14, kInk);
  c.at(50, 60, 1.05, 0, [&] { mixing_desk(c); });
  // The counter and other shapes run past the round picture, so the trim has to follow all the
  // painting.
  c.trim_to(circle(50, 50, 49.5));
}

}  // namespace

void add_rooms(Catalog& catalog) {
  catalog.begin_family("rooms");
  catalog.add("Backgrounds/1", studio, kWide);
  catalog.add("Backgrounds/3", office, kWide);
  catalog.add("technology/music-studio-clipart", producer_at_work);
}

}  // namespace frontend::art
