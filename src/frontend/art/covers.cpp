/*
 * Turns a cover number into a picture. paint_cover derives a palette, a variant and a style from
 * the number, packs the first two with a Noise into a Look, and hands that to the style function.
 * No state is kept here between covers, so the order of both tables matters: moving an entry
 * repaints existing covers.
 */
#include <algorithm>
#include <array>

#include "frontend/art/catalog.h"
#include "frontend/art/cover_styles.h"

namespace frontend::art {
namespace {

// There are 13 palettes and 23 styles. The counts share no factor, so a pairing of the two returns
// only after 299 numbers, and none repeats from 0 to 159.
constexpr auto kPalettes = std::to_array<Palette>({
    {0xFFF0CF, 0xFFA26B, 0xE8578A, 0x833A9E, 0x2E1A5C},
    {0xEBFFF6, 0x86EBD0, 0x45B3C9, 0x3F6BB8, 0x232B66},
    {0xFFF6D6, 0xFFCF56, 0xF7833F, 0xC43F55, 0x511E45},
    {0xFBEBFF, 0xD9AEFF, 0x9C7BF5, 0x6249C9, 0x2A1F66},
    {0xFFFBDB, 0xD9E978, 0x74C284, 0x3B8580, 0x1F3F52},
    {0xFFEFEF, 0xFFB3B8, 0xFF6B8B, 0xB83780, 0x4D1A57},
    {0xFFF4DC, 0xFFC28F, 0x85B5CC, 0x4A72AD, 0x26305E},
    {0xF2FFFF, 0x8FE8FF, 0xC783F7, 0x8A3FD1, 0x351668},
    {0xFFF3E0, 0xF5C48C, 0xDE8560, 0x9C4F56, 0x452A45},
    {0xFFFDE0, 0xFFE06E, 0xFF8FA3, 0x7C62D6, 0x2F2A75},
    {0xF5FAFF, 0xBCD9FF, 0x7FA3F5, 0x5560CF, 0x252761},
    {0xFFF5E6, 0xFFB08A, 0xF0706A, 0x3D8796, 0x1E3D59},
    {0xFFFBE8, 0xFFD98A, 0x5FCBB8, 0x42849E, 0x33325F},
});

// Landscapes and patterns alternate, so that neighbouring numbers look nothing alike.
constexpr auto kStyles = std::to_array<CoverStyle>({
    landscapes::dunes,    patterns::ripples,     landscapes::skyline, patterns::tiles,     landscapes::peaks,
    patterns::ribbons,    landscapes::neon_grid, patterns::foliage,   landscapes::planets, patterns::facets,
    landscapes::open_sea, patterns::starburst,   landscapes::pines,   patterns::contours,  landscapes::balloons,
    patterns::cubes,      landscapes::highway,   patterns::tunnel,    landscapes::doorway, patterns::halftone,
    landscapes::palms,    patterns::blossoms,    patterns::equaliser,
});

void paint_cover(Canvas& c, int number) {
  const int styles = kStyles.size();
  // Number 30 gives palette 30 % 13 = 4, variant 30 / 23 = 1 and style 30 % 23 = 7, foliage. Odd
  // variants turn on flipped.
  const Look look{palette(number), number / styles, {number}};
  c.flipped(look.variant % 2 == 1, [&] { kStyles.at(number % styles)(c, look); });
}

}  // namespace

Rgb Palette::ramp(double depth) const {
  const std::array tones{light, warm, mid, deep, dark};
  const double position = std::clamp(depth, 0.0, 1.0) * 4;
  // Depth 1 gives position 4. The cap at 3 keeps below + 1 within the five tones, and the
  // remaining share of 1 lands on dark.
  const int below = std::min(static_cast<int>(position), 3);
  return mix(tones.at(below), tones.at(below + 1), position - below);
}

const Palette& palette(int index) { return kPalettes.at(index % kPalettes.size()); }

void starfield(Canvas& c, Noise noise, double down_to, Rgb colour) {
  for (int i = 0; i < 36; ++i) {
    // x uses indices 900 to 935 and y 950 to 985. More than 50 points would make the two ranges
    // overlap.
    const double x = noise(900 + i, 0, 100);
    const double y = noise(950 + i, 0, down_to);
    c.fill(i % 9 == 0 ? star(x, y, 2, 4, 0.25) : circle(x, y, noise(i, 0.2, 0.55)), veil(colour, 0.85));
  }
}

void add_covers(Catalog& catalog) {
  catalog.begin_family("covers");
  catalog.add_range("covers/background/", 0, 159, paint_cover);
}

}  // namespace frontend::art
