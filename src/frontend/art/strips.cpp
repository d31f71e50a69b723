// Rating strips, label colours and the furniture of a game box.
#include <algorithm>
#include <array>

#include "frontend/art/catalog.h"

namespace frontend::art {
namespace {

// Ratings 0 to 10 light that many stars. These two values follow them: 11 gives ten shining stars
// and 12 a question mark on each unlit one.
constexpr int kOffTheScale = 11;
constexpr int kUnrated = 12;
constexpr Rgb kUnlitStar = 0x4A4468;

void paint_star(Canvas& c, double x, const Paint& paint) { c.soft_fill(star(x, 54, 44), 3, paint); }

// Centres the row, 100 units to a star. On the 700 wide level strip five stars start at x 150 and
// seven at 50.
void paint_stars(Canvas& c, int slots_shown, int lit) {
  const double first = c.width() / 2 - 50 * (slots_shown - 1);
  for (int i = 0; i < slots_shown; ++i) paint_star(c, first + 100 * i, i < lit ? kGold : kUnlitStar);
}

void paint_rating(Canvas& c, int rating) {
  // The special ratings light none here; the loop below then paints over these stars. Its x of 50
  // + 100 * i has to match the places that paint_stars() gives ten stars on a strip 1000 wide.
  paint_stars(c, 10, rating < kOffTheScale ? rating : 0);
  for (int i = 0; i < 10; ++i) {
    const double x = 50 + 100 * i;
    if (rating == kUnrated) c.text(QStringLiteral("?"), x, 55, 38, kPaper);
    if (rating == kOffTheScale) {
      paint_star(c, x, vertical(kWhite, mix(kCyan, kPink, i / 9.0), 0, 65));
      c.fill(star(x + 34, 17, 15, 4, 0.25), kWhite);
    }
  }
}

// Specialists stop at level five and departments at seven, so the last two stars appear only once earned.
void paint_level(Canvas& c, int level) { paint_stars(c, std::max(level, 5), level); }

constexpr std::array<Rgb, 5> kLabelColours{0x7B2FD6, 0xD92447, 0x1F6FE5, 0x11A06A, 0xE8811A};

void paint_swatch(Canvas& c, Rgb colour) {
  c.box(2, 2, 96, 96, diagonal(lighter(colour, 0.2), darker(colour, 0.25)), 20);
  // Rings of radius 14 to 70 around the lower right corner, fading from 0.24 to 0.08. They spill
  // over the edge, hence the trim that follows.
  for (int i = 0; i < 5; ++i) c.ring(82, 82, 14 + 14 * i, 2, veil(kWhite, 0.24 - 0.04 * i));
  c.trim_to(rounded(2, 2, 96, 96, 20));
}

// Stretched behind white text to any shape, so it is a dark wash without detail.
void paint_backing(Canvas& c, int number) {
  // Numbers count from 1, so 1 takes the first colour; at() throws for one outside 1 to 5.
  const Rgb colour = kLabelColours.at(number - 1);
  QLinearGradient wash(0, 0, c.width(), 0);
  wash.setStops({{0, QColor::fromRgb(darker(colour, 0.42))}, {1, QColor::fromRgb(mix(colour, 0x1E1A2E, 0.94))}});
  c.flood(Paint(QBrush(wash)));
}

// The platform is both the lettering and the end of the catalog path. A null icon means a plain
// band without either icon or lettering.
struct Band {
  const char* platform;
  const char* icon;
  Rgb colour;
};

constexpr auto kBands = std::to_array<Band>({
    {"PC", "desktop_windows", 0x20242E},
    {"MOBILE", "smartphone", 0xB4481A},
    {"XBOX360", "videogame_asset", 0x4A7D14},
    {"XBOX ONE", "sports_esports", 0x0C5C38},
    {"PS3", "videogame_asset", 0x3F3580},
    {"PS4", "sports_esports", 0x1552B0},
    {"NONE", nullptr, 0x2A3744},
});

void paint_band(Canvas& c, const Band& band) {
  c.flood(vertical(band.colour, darker(band.colour, 0.3)));
  c.fill("M560 0 H600 V100 H520 Z", veil(kWhite, 0.14));
  c.fill("M530 0 H546 L506 100 H490 Z", veil(kWhite, 0.14));
  if (band.icon == nullptr) return;
  const QString name = QLatin1String(band.platform);
  c.icon(band.icon, 62, 50, 74, kWhite);
  // Text is placed by its middle, so the middle moves 23 units per letter to keep the left edge
  // near 122: "PC" is centred at 168 and "XBOX ONE" at 306.
  c.text(name, 122 + 23.0 * static_cast<double>(name.size()), 50, 48, kWhite);
}

struct AgeClass {
  int age;
  Rgb colour;
};

constexpr auto kAgeClasses = std::to_array<AgeClass>({{3, kMint}, {7, kLime}, {12, kGold}, {16, kOrange}, {18, kRed}});

void paint_age_badge(Canvas& c, const AgeClass& badge) {
  c.disc(50, 50, 49, kInk);
  c.disc(50, 50, 44, badge.colour);
  // Two digits and the plus sign need the smaller size to stay within the disc, 88 units across.
  c.text(QString::number(badge.age) + '+', 50, 50, badge.age < 10 ? 42 : 33, kInk);
}

}  // namespace

void add_strips(Catalog& catalog) {
  catalog.begin_family("stars");
  // The last argument is the width in heights: 10 for ten stars here, 7 for the seven possible
  // level stars below. The painters rely on these widths for their spacing.
  catalog.add_range("star/", 0, kUnrated, paint_rating, 10);
  catalog.add_range("star/Reverse/", 0, 7, paint_level, 7);
  catalog.begin_family("label-colours");
  catalog.add_table("Kolory/", kLabelColours, paint_swatch);
  catalog.add_range("Kolory2/", 1, 5, paint_backing, 3);
  catalog.begin_family("game-box");
  for (const Band& band : kBands) {
    catalog.add(
        QStringLiteral("covers/headers/") + band.platform, [band](Canvas& c) { paint_band(c, band); }, 6);
  }
  catalog.add_table("pegi/", kAgeClasses, paint_age_badge);
}

}  // namespace frontend::art
