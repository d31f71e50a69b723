/*
 * Works out a game's sales potential, price level, ratings and production progress. The price
 * methods share one table of levels, and the potential draws on the game's own choices as well as
 * on brands, public relations and difficulty in `GameManager`. Only `set_potential_sold` and
 * `potential_change_new_round` change the game.
 */
#include "company_core/records/game.h"

#include <algorithm>

#include "common/sums.h"
#include "company_core/records/game_manager.h"

namespace company {
namespace {

struct PriceLevel {
  int price;
  int income_per_copy;
};
// Ordered from cheapest to dearest; a level's position here is the index that `price_to_normal`
// returns and `price_normal_to_price` takes. The default price of 25 has index 2 and income 7.
constexpr auto kPriceLevels = std::to_array<PriceLevel>({{100, 3}, {50, 5}, {25, 7}, {0, 9}, {-100, 12}});
constexpr int kUnknownPrice = 2;  // serves as index, income and price alike

constexpr int kCrowdedPlatforms = 5;
constexpr int kPlatformPenalty = 40;
constexpr int kPoorQuality = 40;
constexpr int kMonthsOfTests = 4;

int brand_bonus(const Table<Brand>& brands, int brand_id) {
  // A brand that isn't in the table adds nothing; one of quality 3 adds 60.
  const auto brand = brands.get(brand_id);
  return brand ? 20 * brand->quality : 0;
}

int brand_bonus(const Game& game, const GameManager& state) {
  // The player's brand may have moved to the expired table, so both are searched. Other companies
  // keep theirs in their own table.
  if (game.my_game)
    return brand_bonus(state.my_brands, game.brand_id) + brand_bonus(state.my_brands_expired, game.brand_id);
  const auto owner = state.company.get(game.company_id);
  return owner ? brand_bonus(owner->Brand, game.brand_id) : 0;
}

int public_relations_bonus(int pr_level) { return pr_level <= 3 ? 5 * pr_level : 5 * pr_level - 10; }

}  // namespace

int Game::price_to_income() const {
  const auto* level = std::ranges::find(kPriceLevels, price, &PriceLevel::price);
  return level == kPriceLevels.end() ? kUnknownPrice : level->income_per_copy;
}

int Game::price_to_normal() const {
  const auto* level = std::ranges::find(kPriceLevels, price, &PriceLevel::price);
  return level == kPriceLevels.end() ? kUnknownPrice : static_cast<int>(level - kPriceLevels.begin());
}

int Game::price_normal_to_price(int index) {
  if (index < 0 || index >= std::ssize(kPriceLevels)) return kUnknownPrice;
  return kPriceLevels[static_cast<std::size_t>(index)].price;
}

bool Game::runs_on(int platform) const { return std::ranges::count(platforms_array, platform) > 0; }

std::string Game::platform_list(std::string_view separator) const {
  std::string list;
  for (const int code : platforms_array) {
    // Skipping empty slots before the separator is added lets gaps occur anywhere in the array.
    if (code == kNoPlatform) continue;
    if (!list.empty()) list += separator;
    list += platform_value_to_string(code);
  }
  return list;
}

std::string Game::get_platforms() const {
  const std::string list = platform_list("  ,  ");
  return list.empty() ? list : list + "  ";
}

void Game::set_potential_sold(const GameManager& state) {
  const auto platforms = static_cast<int>(std::ranges::count_if(platforms_array, [](int code) { return code >= 1; }));
  // Quality 100, advert class 2 and price 25 give 100 + 50 + 20 + 25 = 195.
  int potential = quality + 25 * reklama_choice + 2 * (quality / 10) + price;
  potential += brand_bonus(*this, state) + 15 * platforms + public_relations_bonus(state.pr_level);

  // The flag is saved with the game, so later calls don't cut the quality again. The potential
  // above already used the uncut quality; within this call only the check for poor quality sees
  // the cut.
  if (platforms >= kCrowdedPlatforms && !platform_penalty_taken) {
    quality -= kPlatformPenalty;
    platform_penalty_taken = true;
  }
  // At difficulty 1 a potential of 230 loses 28 + 12 and becomes 190.
  if (my_game) potential -= potential / 8 + 12 * state.difficulty;
  if (quality < kPoorQuality) potential -= potential / 2;
  potential_sold = potential;
}

// A potential of 300 loses 15 with nine or more months left, otherwise 10. Integer division means
// that a value under 20 no longer shrinks.
void Game::potential_change_new_round() { potential_sold -= potential_sold / (time_to_end_sale >= 9 ? 20 : 30); }

std::string Game::quality_to_rating() const { return company::quality_to_rating(quality); }

std::string Game::tester(const GameManager& state) const {
  // The rating stays hidden until four months remain, then includes this month's testing error.
  return time_to_publish <= kMonthsOfTests ? company::quality_to_rating(quality + state.random) : "N/A";
}

std::string Game::date_to_view(const GameManager& state) const {
  return company::date_to_view(state.round + time_to_publish);
}

double Game::completion(const GameManager& state) const {
  const int spent = state.round - round_start;
  // Three months spent with nine left give 0.25. The early exit avoids dividing by zero, and
  // extending production lowers the share.
  return spent <= 0 ? 0.0 : static_cast<double>(spent) / (spent + std::max(time_to_publish, 0));
}

Count total_sold(const GameList& games) {
  Count sum = 0;
  for (const auto& game : games) sum = common::saturated_sum(sum, game->sold);
  return sum;
}

}  // namespace company
