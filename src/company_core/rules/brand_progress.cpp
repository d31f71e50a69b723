/*
 * Moves a brand's quality up or down after a game release and reports each change to the player.
 * Game quality adds up in quality_progress until it passes the limit of the brand's band; a change
 * of level then clears it and posts a message with the brand's best games. The top band also
 * demands a strong game for a rise and takes levels away for weak ones.
 */
#include "company_core/rules/brand_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace company {
namespace {

// Brands of a quality in the band rise once their progress passes `needed`. No band holds quality 3.
struct Band {
  int lowest;
  int highest;
  int needed;
};
constexpr auto kLowerBands = std::to_array<Band>({{1, 2, 35}, {4, 5, 75}, {6, 7, 200}});
constexpr Band kTopBand{8, 9, 600};
// Applies on top of the progress limit: a weaker game still adds progress but cannot trigger the
// rise.
constexpr int kTopBandGameQuality = 220;

// In the top band a game below `quality` costs levels; one below both figures costs both.
struct Disappointment {
  int quality;
  int levels;
};
// The entries add up: quality 70 costs 3 + 1 = 4 levels, 100 costs 1, and 150 costs none.
constexpr auto kDisappointments = std::to_array<Disappointment>({{80, 3}, {150, 1}});

constexpr std::size_t kTitlesListed = 3;
enum class Numbering { kNumbered, kPlain };

void brand_message(GameManager& state, Brand& brand, const char* verdict, std::string text, Numbering numbering) {
  if (brand.titles.empty()) return;
  // Reorders the brand's own list, not a copy. The loop below and the title id in the post both
  // rely on the best game standing first.
  sort_descending(brand.titles, &Game::quality);
  text += "\n\nNajlepsze gry: \n\n";
  for (std::size_t place = 1; place <= std::min(brand.titles.size(), kTitlesListed); ++place) {
    const Game& title = *brand.titles[place - 1];
    if (numbering == Numbering::kNumbered) text += fmt::format("{}. ", place);
    text += fmt::format("{} ({})   {}", title.name, title.release_date, title.quality_to_rating());
    if (place < kTitlesListed) text += "\n\n";
  }
  state.post(
      {"Twoja marka: " + brand.name + verdict, "brand", text, kBrandMessage, brand.id, brand.titles.front()->id});
}

void brand_minus_quality(GameManager& state, Brand& brand) {
  brand_message(state, brand, " traci na znaczeniu",
                "Twoja marka straciła na znaczeniu w ostatnim czasie. Pamiętaj że wydawanie słabych gier pod szyldem "
                "wysokiej jakości marki osłabia jej pozycję w świecie gier.",
                Numbering::kPlain);
}

void change_level(GameManager& state, Brand& brand, int levels) {
  brand.quality += levels;
  // Progress starts over after a fall too, so points do not carry into the new level.
  brand.quality_progress = 0;
  if (levels > 0) {
    brand_add_quality(state, brand);
  } else {
    brand_minus_quality(state, brand);
  }
}

bool is_in(const Band& band, const Brand& brand) {
  return brand.quality >= band.lowest && brand.quality <= band.highest;
}

}  // namespace

// Only posts the message; the caller has to raise the quality beforehand.
void brand_add_quality(GameManager& state, Brand& brand) {
  brand_message(state, brand, " zyskuje nowy poziom",
                "Twoja marka staje się coraz bardziej rozpoznawalna w świecie gier. Dobra marka wpływa na "
                "rozpoznawalność wydawanych gier co przekłada się na sprzedaż tytułów.",
                Numbering::kNumbered);
}

// For example, a game of 210 on a brand of quality 5 without progress passes 75 and gives 6, then
// passes 200 and gives 7. The bands must stay in rising order for this to work.
void advance_brand(GameManager& state, Brand& brand, int game_quality) {
  // A rise can carry the brand into the next band, where the same game counts again.
  for (const Band& band : kLowerBands) {
    if (!is_in(band, brand)) continue;
    brand.quality_progress += game_quality;
    if (brand.quality_progress > band.needed) change_level(state, brand, 1);
  }
  // Checked after the lower bands, so a brand that has just risen from 7 to 8 is judged here by
  // the same game.
  if (!is_in(kTopBand, brand)) return;

  brand.quality_progress += game_quality;
  if (brand.quality_progress > kTopBand.needed && game_quality > kTopBandGameQuality) change_level(state, brand, 1);
  // Cannot follow a rise from the same game, as a rise needs more than 220. Each entry that
  // applies posts its own message.
  for (const Disappointment& disappointment : kDisappointments) {
    if (game_quality < disappointment.quality) change_level(state, brand, -disappointment.levels);
  }
}

}  // namespace company
