// Marks of studio software, specialities, sponsors, awards, festivals and sports licences.
#include <array>

#include "frontend/art/catalog.h"
#include "frontend/art/props.h"

namespace frontend::art {
namespace {

// A mark drawn in one stroke, so that it stays legible when tiny.
struct Software {
  Rgb from, to;
  const char* mark;
};

// The entries carry no key, so add_table has only the prefix and their position to name them by.
// Add new ones at the end, or the existing marks change places.
constexpr auto kSoftware = std::to_array<Software>({
    {0x3FCB8A, 0x11694F, "M20 50 C30 10 42 20 50 50 C58 80 70 90 80 50"},
    {0xFF9A3D, 0xC23B1E, "M20 66 L40 32 V68 L60 32 V68 L80 34"},
    {0x4FA8FF, 0x2238B0, "M20 66 H33 V33 H52 V66 H68 V33 H80"},
    {0xFF6FA5, 0x9C1458, "M24 44 V56 M41 26 V74 M59 36 V64 M76 46 V54"},
    {0xA582FF, 0x45209E, "M24 30 H48 M42 44 H76 M30 58 H56 M54 72 H74"},
    {0x4D4766, 0x15121F, "M31 72 C8 48 26 23 50 23 C74 23 92 48 69 72 M50 54 L60 41"},
});

void paint_software(Canvas& c, const Software& software) {
  // The lighter box reaches 2 units beyond the one above it on each side, and its corner radius is
  // 2 larger, which leaves an even rim around the tile.
  c.box(2, 2, 96, 96, lighter(software.from, 0.3), 22);
  c.box(4, 4, 92, 92, diagonal(software.from, software.to), 20);
  // The dark copy, moved 1 right and 2.5 down, has to come before the white stroke, which then
  // covers all but its edge.
  c.stroke(outline(software.mark).translated(1, 2.5), 8, veil(kInk, 0.3));
  c.stroke(software.mark, 8, kWhite);
}

// Players match these by eye, so each has its own outline as well as its own colour.
void paint_speciality(Canvas& c, int kind) {
  constexpr std::array kColours{kRed, kCyan, kGold, kMint};
  constexpr std::array kGlyphs{"speaker", "waves", "bolt", "equalizer"};
  const std::array shapes{circle(50, 50, 42), rounded(13, 13, 74, 74, 2), polygon({{50, 10}, {94, 86}, {6, 86}}),
                          regular(50, 50, 44, 4)};
  // Kinds run from 1 to 4 and the arrays from 0 to 3. Any other kind makes at() throw. A new kind
  // needs an entry in all three arrays and a wider range in add_emblems.
  const int i = kind - 1;
  const bool triangle = kind == 3;
  c.soft_fill(shapes.at(i), 5, diagonal(lighter(kColours.at(i), 0.25), kColours.at(i)));
  // The triangle's corners lie at heights 10, 86 and 86, so its centre of mass is near 61. A glyph
  // at 50 would sit too high, where the sides are close together.
  c.icon(kGlyphs.at(i), 50, triangle ? 60 : 50, 50, kInk);
}

struct Sponsor {
  const char* glyph;
  Rgb colour;
};

constexpr auto kSponsors = std::to_array<Sponsor>({
    {"flare", kOrange},
    {"location_city", kBlue},
    {"piano", kViolet},
    {"paid", kMint},
    {"link", kRed},
    {"headphones", kCyan},
    {"landscape", kGold},
});

// A record half out of its sleeve.
void paint_sponsor(Canvas& c, const Sponsor& sponsor) {
  // The record goes first because the sleeve, which spans x from 1 to 71, must cover its left
  // part.
  c.at(66, 50, 1.1, 0, [&] { props::record(c, 0x3D3757, sponsor.colour); });
  c.box(1, 14, 70, 72, diagonal(lighter(sponsor.colour, 0.25), sponsor.colour), 7);
  // The sleeve's middle is 1 + 70 / 2 = 36 across and 14 + 72 / 2 = 50 down. Move the ring and the
  // glyph along with it.
  c.ring(36, 50, 28, 1.6, veil(kInk, 0.45));
  c.icon(sponsor.glyph, 36, 50, 40, kInk);
}

// The stand shared by two of the awards. They draw it first, so that the star or reel overlaps the
// top of the stem at 66.
void plinth(Canvas& c) {
  c.fill("M44 66 H56 L60 84 H40 Z", 0xD98E1B);
  c.box(26, 82, 48, 15, kSlate, 3);
  c.box(39, 87, 22, 5, kGold, 1.5);
}

void staff_award(Canvas& c) {
  plinth(c);
  c.soft_fill(star(50, 42, 37, 5, 0.55), 3, vertical(0xFFE38F, 0xE8A01F, 5, 75));
  c.icon("person", 50, 42, 32, 0x7A4210);
}

void video_award(Canvas& c) {
  plinth(c);
  c.disc(50, 37, 34, vertical(0xFFE38F, 0xE8A01F, 5, 75));
  // The five holes sit 72 degrees apart, 19 from the hub. With a radius of 8 they reach from 11 to
  // 27, clear of both the hub (3.5) and the rim (34).
  for (int hole = 0; hole < 5; ++hole) c.fill(circle(0, 0, 8).translated(polar(50, 37, 19, 72 * hole)), 0x7A4210);
  c.disc(50, 37, 3.5, 0x7A4210);
}

void subscriber_award(Canvas& c) {
  c.box(12, 3, 76, 94, vertical(0xFFE38F, 0xD98E1B), 7);
  // Inset by 5 on each side, so the gold box behind it shows as a frame.
  c.box(17, 8, 66, 84, vertical(0x3B2A66, 0x1F1738), 3);
  c.disc(50, 40, 23, vertical(0xFFE38F, 0xE8A01F, 17, 63));
  c.icon("groups", 50, 39, 32, 0x7A4210);
  c.stroke("M32 74 H68 M40 82 H60", 3, kGold);
}

// As in the other tables without keys, position is what tells these drawings apart, so append
// rather than insert.
constexpr auto kAwards = std::to_array<Drawing>({staff_award, video_award, subscriber_award});

struct Festival {
  const char* key;
  const char* glyph;
  Rgb colour;
};

constexpr auto kFestivals = std::to_array<Festival>({
    {"E3", "sports_esports", 0xD9442B},
    {"Gamescom", "public", 0x1F7FD6},
    {"BAFTA", "emoji_events", 0x7B3FD1},
});

void paint_festival(Canvas& c, const Festival& festival) {
  c.disc(50, 50, 49, diagonal(festival.colour, darker(festival.colour, 0.6)));
  c.at(50, 50, 1.2, 0, [&] { props::laurel(c, kGold); });
  c.fill(star(50, 16, 7), kGold);
  c.icon(festival.glyph, 50, 50, 42, kWhite);
}

struct Licence {
  const char* key;
  Drawing token;
  Rgb colour;
};

constexpr auto kLicences = std::to_array<Licence>({
    {"nba", props::basketball, 0x6A35B8},
    {"nfl", props::gridiron_ball, 0x1B9488},
    {"uefa", props::football, 0x23984F},
    {"f1", props::racing_helmet, 0xE07B1A},
    {"olympics", props::medal, 0x2FA3DB},
    {"boxing", props::boxing_glove, 0x3D4A66},
    {"tennis", props::tennis_ball, 0x2559C9},
});

void paint_licence(Canvas& c, const Licence& licence) {
  const QPainterPath shield = outline("M50 4 Q70 12 89 12 V52 Q89 82 50 96 Q11 82 11 52 V12 Q30 12 50 4 Z");
  // The flood and the rays take no account of the shield, so trim_to has to follow them. The
  // border is stroked after the trim, so the outer half of its width is not cut away.
  c.flood(vertical(licence.colour, darker(licence.colour, 0.45)));
  c.rays(50, 50, 12, veil(kWhite, 0.1));
  c.trim_to(shield);
  c.stroke(shield, 4, kPaper);
  c.at(50, 49, 0.84, -18, [&] { licence.token(c); });
}

}  // namespace

void add_emblems(Catalog& catalog) {
  catalog.begin_family("emblems");
  catalog.add_table("DAW/", kSoftware, paint_software);
  catalog.add_range("QV_Speciality/", 1, 4, paint_speciality);
  catalog.add_table("patronage/", kSponsors, paint_sponsor, 0);
  catalog.add_drawings("Awards/", kAwards);
  // Each festival is registered twice with the same picture, for example as Awards/E3 and
  // message/E3. A new key must therefore be free in both folders, and message/ also holds the
  // entries of kMessages in icons.cpp.
  for (const char* folder : {"Awards/", "message/"}) {
    for (const Festival& festival : kFestivals) {
      catalog.add(QString(folder) + festival.key, [festival](Canvas& c) { paint_festival(c, festival); });
    }
  }
  for (const Licence& licence : kLicences) {
    catalog.add(QStringLiteral("license/") + licence.key, [licence](Canvas& c) { paint_licence(c, licence); });
  }
}

}  // namespace frontend::art
