/*
 * Turns numeric codes into display names, and quality into a rating out of ten. The name functions
 * share one bounds-checked lookup, so the order of each table is part of its meaning. Both rating
 * functions share one set of thresholds and differ in spacing.
 */
#include "company_core/records/names.h"

#include <algorithm>
#include <span>

namespace company {
namespace {

using Name = std::string_view;

// Follows `Platform` from `kPc` on; the empty slot has no entry here.
constexpr auto kPlatformNames = std::to_array<Name>({"PC", "MOBILE", "XBOX360", "XBOX ONE", "PS3", "PS4"});
// Indexed by genre code. The fixed size rejects surplus names, but a missing one would compile and
// leave an empty text.
constexpr std::array<Name, kGenreCount> kGenreNames{"GRA STRATEGICZNA",
                                                    "GRA SIECIOWA",
                                                    "FPS",
                                                    "RPG",
                                                    "GRA SPORTOWA",
                                                    "GRA AKCJI",
                                                    "GRA EDUKACYJNA",
                                                    "GRA LOGICZNA",
                                                    "GRA PLATFORMOWA",
                                                    "GRA EKONOMICZNA",
                                                    "GRA SAMOCHODOWA",
                                                    "GRA PRZYGODOWA",
                                                    "GRA ZRĘCZNOŚCIOWA",
                                                    "HACK'N'SLASH"};
constexpr auto kAdvertClassNames =
    std::to_array<Name>({"Brak", "Znikoma", "Mała", "Średnia", "Duża", "KLASA B", "KLASA AAA"});
// Must keep the order of the price levels in game.cpp, where index 0 is the cheapest.
constexpr auto kPriceLevelNames = std::to_array<Name>({"Bardzo niska", "Niska", "Normalna", "Wysoka", "Bardzo wysoka"});
constexpr auto pl_level_company_text =
    std::to_array<Name>({"CZARNY", "BIAŁY", "POMARAŃCZOWY", "NIEBIESKI", "BRĄZOWY", "SREBRNY", "ZŁOTY", "PAINITOWY",
                         "PLATYNOWY", "DIAMENTOWY"});
constexpr std::array<Name, kDifficultyCount> kDifficultyNames{"Bardzo łatwy", "Łatwy", "Normalny", "Trudny",
                                                              "Bardzo trudny"};

// The quality at which each further half point of the rating begins.
constexpr std::array kRatingSteps{11,  26,  51,  61,  76,  101, 116, 126, 141, 161,
                                  176, 191, 201, 226, 241, 251, 261, 276, 286, 291};

std::string name_at(std::span<const Name> names, int index, Name fallback = {}) {
  // The signed comparison catches negative indexes before the cast turns them into large ones.
  const bool known = index >= 0 && index < std::ssize(names);
  return std::string(known ? names[static_cast<std::size_t>(index)] : fallback);
}

std::string rating_text(int quality, Name out_of_ten) {
  // Counts the steps at or below the quality, so the table must stay sorted. Quality 120 passes
  // seven steps and gives "3.5"; 126 passes eight and gives "4".
  const auto half_points = std::ranges::upper_bound(kRatingSteps, quality) - kRatingSteps.begin();
  // Below the first step both spellings share this wider spacing.
  if (half_points == 0) return "0   /   10";
  return std::to_string(half_points / 2).append(half_points % 2 == 1 ? ".5" : "").append(out_of_ten);
}

}  // namespace

// Codes start at 1, so `kNoPlatform` becomes index -1 and falls back to "NONE".
std::string platform_value_to_string(int code) { return name_at(kPlatformNames, code - 1, "NONE"); }
std::string games_types(int genre) { return name_at(kGenreNames, genre); }
std::string advert_class_name(int reklama_choice) { return name_at(kAdvertClassNames, reklama_choice); }
std::string price_level_name(int index) { return name_at(kPriceLevelNames, index); }
// Levels also start at 1: level 1 is the first colour and level 0 gives an empty text.
std::string company_level_name(int level) { return name_at(pl_level_company_text, level - 1); }
std::string difficulty_name(int difficulty) { return name_at(kDifficultyNames, difficulty); }

std::string quality_to_rating(int quality) {
  // From 291 on the result is a fixed text with wider gaps than the other ratings have.
  return quality >= kRatingSteps.back() ? "10   /   10" : rating_text(quality, "  /  10");
}

// Needs no special case at the top: all twenty steps passed give "10 / 10".
std::string quality_to_rating2(int quality) { return rating_text(quality, " / 10"); }

// Level 12 still gives "star/10", and a negative level gives "star/0".
std::string star_sprite(int level) { return "star/" + std::to_string(std::clamp(level, 0, 10)); }

}  // namespace company
