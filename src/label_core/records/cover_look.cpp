/*
 * Turns the look numbers of covers into font names and colours. Each function uses its number as a
 * zero-based position in a table, with a fallback for numbers outside it. The order of the entries
 * therefore gives the numbers their meaning: inserting, removing or sorting entries changes how
 * existing covers look.
 */
#include "label_core/records/cover_look.h"

#include <string_view>

#include "label_core/records/table.h"

namespace label {
namespace {

using engine::Color;
using engine::kWhite;

// clang-format off
constexpr std::array<std::string_view, 48> kFonts{
    "Exo2-Bold", "Fast Forward", "Graduate-Regular", "VtksPropagandaRegular", "WorkSans-Bold",
    "ZillaSlabHighlight-Regular", "28 Days Later", "[TOP_SECRET]", "Andada-Bold", "Aleo-Light",
    "Anonymous_Pro_B", "BebasNeue Bold", "Bitter-Bold", "Black Streamer", "Blogger Sans-Bold",
    "CNN", "DS-DIGIT", "GRAFFITI", "hongkong", "Lifeline",
    "MICKEY", "White On Black", "VtksPropagandaRegular", "Nerwus", "SNICSN__",
    "WDScript012301", "1", "2", "3", "4", "5", "6", "7", "8", "10",
    "11", "12", "13", "14", "15", "16", "18", "19", "20", "21", "22", "23", "24"};

// White stands at 0 and again at 4; the repeat keeps 5 to 7 in place.
constexpr std::array kTitleColors{
    kWhite, Color{255, 255, 255, 220}, Color{255, 0, 0, 255}, Color{255, 255, 255, 200},
    kWhite, Color{255, 255, 0, 255}, Color{0, 160, 255, 255}, Color{255, 140, 255, 255}};

constexpr std::array kArtistColors{kWhite, Color{255, 255, 255, 200}, Color{255, 0, 0, 255}, Color{100, 0, 0, 255}};

// Numbers 8 to 10 are all white, and dropping one would shift the colours of 11 to 16.
constexpr std::array kTints{
    kWhite, Color{255, 255, 255, 170}, Color{255, 0, 0, 255}, Color{0, 86, 255, 211},
    Color{240, 0, 255, 211}, Color{255, 0, 0, 210}, Color{238, 255, 94, 222}, Color{62, 31, 193, 233},
    kWhite, kWhite, kWhite, Color{46, 70, 155, 255},
    Color{200, 0, 255, 255}, Color{54, 255, 158, 255}, Color{50, 100, 100, 255}, Color{187, 115, 30, 255},
    Color{187, 115, 30, 255}};
// clang-format on

}  // namespace

// A font named like a number does not stand at that position: 26 gives "1" and 34 gives "10".
std::string cover_font(int number) { return std::string(entry_or(kFonts, number, kFonts.front())); }
Color cover_title_color(int number) { return entry_or(kTitleColors, number, kWhite); }
Color cover_artist_color(int number) { return entry_or(kArtistColors, number, kWhite); }
Color cover_tint(int number) { return entry_or(kTints, number, kWhite); }

}  // namespace label
