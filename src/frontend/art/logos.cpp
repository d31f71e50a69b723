// Emblems of labels, companies and teams.
#include <array>

#include "frontend/art/catalog.h"

namespace frontend::art {
namespace {

void crest(Canvas& c) {
  c.fill("M50 2 L90 14 V50 Q90 82 50 98 Q10 82 10 50 V14 Z", vertical(0xFFDD7A, 0xE39A1C));
  c.fill("M50 8 L84 18.5 V50 Q84 77 50 91.5 Q16 77 16 50 V18.5 Z", vertical(0xE0244D, 0x7A1238));
  c.soft_fill(outline("M31 40 L29 25 L41 32 L50 20 L59 32 L71 25 L69 40 Z"), 1, kGold);
  constexpr std::array kBars{9, 20, 34, 24, 11};
  // Each bar starts half its height above y 63, so that all are centred on one line: the tallest,
  // 34, runs from 46 to 80. Across, they fill 29 to 71, which is centred on 50.
  for (int i = 0; i < 5; ++i) c.box(29 + 9 * i, 63 - kBars.at(i) / 2.0, 6, kBars.at(i), kCream, 3);
}

void charged_record(Canvas& c) {
  c.disc(50, 50, 49, 0x5A5378);
  c.disc(50, 50, 47.5, 0x0E0C16);
  for (int i = 0; i < 4; ++i) c.ring(50, 50, 28 + 5 * i, 0.8, 0x3A3550);
  for (const int from : {25, 205}) c.arc(50, 50, 38, from, from + 40, 2, veil(kWhite, 0.45));
  c.disc(50, 50, 23, kGold);
  c.soft_fill(outline("M54 33 L40 53 H49 L46 67 L60 46 H51 Z"), 0.6, kInk);
}

void sundown(Canvas& c) {
  // The sky's blend ends at 62, where the sea begins, so that its whole range of colour shows.
  c.flood(vertical(0x8A2BB8, 0xFF7A59, 0, 62));
  c.disc(50, 52, 27, vertical(kCream, kGold, 25, 65));
  // Painted after the sun, which reaches down to 79, so that the sea hides what is below the
  // horizon.
  c.box(0, 62, 100, 40, 0x2A1658);
  // Each line is 12 shorter than the one above, from 48 down to 12, with its middle kept at x 50.
  for (int i = 0; i < 4; ++i) c.line({26.0 + 6 * i, 68.0 + 6.5 * i}, {74.0 - 6 * i, 68.0 + 6.5 * i}, 3, kOrange);
  c.ring(50, 50, 48, 5, kCream);
  c.trim_to(circle(50, 50, 49));
}

void fox(Canvas& c) {
  c.soft_fill(regular(50, 50, 44, 6), 5, vertical(0x17697A, 0x0E3550));
  // The half head is drawn to x 51 rather than 50, so that it overlaps its mirror image and leaves
  // no seam.
  c.mirrored([&] {
    c.fill("M51 36 H42 L24 20 L22 56 L50 82 H51 Z", kOrange);
    c.fill("M28 29 L37 38 L27 44 Z", 0x7A2A1C);
    c.fill("M22 56 Q42 54 50 82 Z", kCream);
    c.line({37, 52}, {42, 56}, 3.4, kInk);
  });
  c.disc(50, 79, 4, kInk);
}

void gem(Canvas& c) {
  c.soft_fill(outline("M26 16 H74 L95 41 L50 92 L5 41 Z"), 3, kPaper);
  // Colours the whole stone; the facets painted next leave it showing in three places, two at the
  // top and one at the lower left.
  c.fill("M26 16 H74 L95 41 L50 92 L5 41 Z", 0x2FB4E8);
  c.fill("M26 16 L32 41 H5 Z M50 16 L68 41 H32 Z", 0xB5F3FF);
  c.fill("M74 16 L95 41 H68 Z M32 41 H68 L50 92 Z", 0x6FDDF7);
  c.fill("M68 41 H95 L50 92 Z", 0x2A6FD6);
  c.fill(star(78, 16, 14, 4, 0.22), kWhite);
}

void winged_note(Canvas& c) {
  c.disc(50, 50, 42, diagonal(0x8F5BFF, 0x3B1C94));
  c.mirrored(
      [&] { c.fill("M34 40 Q14 38 1 24 Q1 44 20 48 Q12 49 6 46 Q10 60 26 58 Q22 62 16 62 Q26 72 38 64 Z", kPaper); });
  // Covers the inner ends of both wings, so it has to follow them.
  c.disc(50, 52, 24, kInk);
  c.disc(50, 52, 21, kGold);
  c.icon("music_note", 50, 52, 34, kInk);
}

void tape(Canvas& c) {
  // The origin moves to the middle of the cassette, so that all its parts tilt together. The
  // gradient's ends are in these coordinates too, hence -30 to 30.
  c.at(50, 50, 1, -10, [&] {
    c.box(-44, -30, 88, 60, vertical(kMint, 0x1BA39A, -30, 30), 7);
    c.box(-37, -23, 74, 36, kCream, 4);
    c.box(-37, -17, 74, 4, kRed);
    c.box(-26, -9, 52, 17, kInk, 8.5);
    for (const int x : {-17, 17}) c.ring(x, -0.5, 4.4, 2.6, kPaper);
    c.fill("M-26 30 L-21 18 H21 L26 30 Z", 0x11605F);
    for (const int x : {-13, 13}) c.disc(x, 24.5, 2.3, kCream);
  });
}

void hot_microphone(Canvas& c) {
  c.fill(
      "M52 1 Q56 18 70 28 Q74 22 73 16 Q90 36 88 60 C86 86 68 98 50 98 C30 98 12 84 12 60 Q12 42 24 28 "
      "Q25 36 30 40 Q30 16 52 1 Z",
      vertical(kGold, 0xE0244D));
  c.disc(50, 65, 26, kInk);
  c.icon("mic", 50, 65, 42, kCream);
}

void ringed_planet(Canvas& c) {
  c.disc(50, 50, 49, vertical(0x28388F, 0x151A4A));
  c.at(50, 52, 1, -22, [&] {
    // The far half of the ring goes down before the planet and the near half after it, which makes
    // the ring pass behind and then in front.
    c.stroke("M-42 0 C-42 -15 42 -15 42 0", 4, darker(kCyan, 0.3));
    c.disc(0, 0, 24, vertical(0xFFB0C8, 0xE0407F, -24, 24));
    c.stroke("M-42 0 C-42 15 42 15 42 0", 4, kCyan);
  });
  c.fill(star(32, 21, 7, 4, 0.3), kCream);
  c.fill(star(68, 82, 5, 4, 0.3), kCream);
}

void owl(Canvas& c) {
  c.fill(rosette(50, 50, 47, 14, 0.045), vertical(kLime, 0x2FA85C));
  c.mirrored([&] {
    c.fill("M51 29 Q36 29 24 20 Q20 40 24 58 Q30 82 51 84 Z", 0x1A2B33);
    c.disc(38, 48, 11.5, kCream);
    c.disc(38, 48, 7.5, kInk);
    c.disc(38, 48, 2.6, kGold);
    c.stroke("M39 69 Q44 75 50 70", 2, kLime);
  });
  c.fill("M45 56 H55 L50 66 Z", kOrange);
}

// Their count fixes where the emblems start, since paint_emblem subtracts it. With an eleventh
// drawing here, number 11 would give index -1, for which kSymbols.at throws, so the range in
// add_logos has to move along.
constexpr auto kLabelLogos = std::to_array<Drawing>(
    {crest, charged_record, sundown, fox, gem, winged_note, tape, hot_microphone, ringed_planet, owl});

// Taken by position, one for each number from 11 to 101. A name inserted in the middle gives every
// later number another symbol, while its colour, frame and finish stay.
constexpr auto kSymbols = std::to_array<const char*>({
    "rocket_launch",
    "anchor",
    "pets",
    "castle",
    "bolt",
    "sports_motorsports",
    "hive",
    "forest",
    "sailing",
    "key",
    "ac_unit",
    "eco",
    "token",
    "volcano",
    "tsunami",
    "smart_toy",
    "explore",
    "nights_stay",
    "local_fire_department",
    "spa",
    "all_inclusive",
    "visibility",
    "extension",
    "casino",
    "flight",
    "terrain",
    "water_drop",
    "cruelty_free",
    "memory",
    "lightbulb",
    "shield",
    "park",
    "flare",
    "emoji_nature",
    "satellite_alt",
    "coffee",
    "gesture",
    "fingerprint",
    "blur_on",
    "camera",
    "science",
    "waves",
    "filter_vintage",
    "workspaces",
    "api",
    "wb_twilight",
    "paragliding",
    "bug_report",
    "icecream",
    "gamepad",
    "fort",
    "hourglass_bottom",
    "psychology",
    "stream",
    "air",
    "local_pizza",
    "brush",
    "public",
    "toys",
    "thunderstorm",
    "deblur",
    "polyline",
    "interests",
    "favorite",
    "snowboarding",
    "grass",
    "architecture",
    "widgets",
    "radar",
    "local_florist",
    "beach_access",
    "bubble_chart",
    "two_wheeler",
    "cookie",
    "navigation",
    "attractions",
    "construction",
    "layers",
    "mood",
    "whatshot",
    "view_in_ar",
    "cell_tower",
    "egg",
    "piano",
    "flag",
    "theater_comedy",
    "auto_awesome",
    "cloud",
    "skateboarding",
    "precision_manufacturing",
    "send",
});

// Eleven colours, eight frames and three finishes share no factor, so no combination comes twice.
constexpr std::array kEmblemColours{kOrange, kCyan, kPink, kLime,   kViolet,  kGold,
                                    kBlue,   kRed,  kMint, kSilver, 0xE879F9U};

// Outlines about the middle of the canvas, repeating after eight. The default is kind 7, an
// octagon turned by half of the 45 degrees between its corners.
QPainterPath frame(int kind) {
  switch (kind % 8) {
    case 0:
      return circle(50, 50, 44);
    case 1:
      return regular(50, 50, 45, 6);
    case 2:
      return outline("M50 6 L87 16 V50 Q87 80 50 95 Q13 80 13 50 V16 Z");
    case 3:
      return rounded(9, 9, 82, 82, 18);
    case 4:
      return rosette(50, 50, 43, 10, 0.05);
    case 5:
      return outline("M10 10 H56 Q90 10 90 44 V90 H44 Q10 90 10 56 Z");
    case 6:
      return outline("M44 8 Q50 2 56 8 L92 44 Q98 50 92 56 L56 92 Q50 98 44 92 L8 56 Q2 50 8 44 Z");
    default:
      return regular(50, 50, 46, 8, 22.5);
  }
}

// An emblem follows from its number alone. Number 30 is index 19: colour 8 (19 % 11), mint; frame
// 3 (19 % 8), the rounded square; finish 1 (19 % 3), the outlined one; and the symbol "spa".
void paint_emblem(Canvas& c, int number) {
  const int index = number - static_cast<int>(kLabelLogos.size()) - 1;
  const Rgb colour = kEmblemColours.at(index % kEmblemColours.size());
  const QPainterPath shape = frame(index);
  // Not wrapped round, unlike the colour and the frame: an index outside the table throws.
  const char* symbol = kSymbols.at(index);
  if (index % 3 == 0) {
    c.soft_fill(shape, 3, diagonal(darker(colour, 0.05), deeper(colour)));
    // The symbol's shadow, 1 to the right and 2.5 down, has to lie under the white one.
    c.icon(symbol, 51, 52.5, 54, veil(kInk, 0.35));
    c.icon(symbol, 50, 50, 54, kWhite);
  } else if (index % 3 == 1) {
    c.fill(shape, darker(colour, 0.85));
    c.stroke(shape, 5.5, diagonal(lighter(colour, 0.3), colour));
    c.icon(symbol, 50, 50, 52, lighter(colour, 0.2));
  } else {
    c.soft_fill(shape, 3, diagonal(lighter(colour, 0.35), colour));
    // Scaling by 0.9 and shifting by 5 leaves the middle where it was: 50 * 0.9 + 5 = 50.
    c.stroke(QTransform(0.9, 0, 0, 0.9, 5, 5).map(shape), 1.6, veil(kInk, 0.5));
    c.icon(symbol, 50, 50, 48, darker(colour, 0.9));
  }
}

}  // namespace

void add_logos(Catalog& catalog) {
  catalog.begin_family("logos");
  catalog.add_drawings("Loga/", kLabelLogos);
  // 101 is the last number with a symbol: 101 - 10 - 1 = 90, the last index of a table of 91.
  catalog.add_range("Loga/", 11, 101, paint_emblem);
}

}  // namespace frontend::art
