/*
 * Sells an album's pre-orders and prices its promotions. Buying a tier stores it in
 * PreorderSelect, and each later sale uses it to pick a row of kTierSales, books the copies and
 * money, then lowers popularity and raises PreorderCount, so the next sale starts from weaker
 * figures. Promotion cost works in two steps: a request is noted in game.requests, then settled
 * once the charge has been taken.
 */
#include "albums/rules/preorder.h"

#include <algorithm>
#include <utility>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"

namespace label {
namespace {

constexpr int kPreorderStage = 3;
constexpr int kHitPopularity = 90;

const PreorderTier& tier_terms(int tier) { return kPreorderTiers.at(static_cast<std::size_t>(tier - 1)); }

// A popularity below zero sells nothing, rather than taking copies back.
Count base_demand(const Plyta& album, Span multiples, engine::Random& random) {
  // With popularity 80 and CA 5 the appeal is 80 * 25 = 2,000, so multiples {2, 5} draw from 4,000
  // towards 10,000. PreorderCount then divides the draw and must not be zero.
  const Count appeal = Count{std::max(album.popularity, 0)} * album.wykonawca->CA * album.wykonawca->CA;
  return random.below(multiples.low * appeal, multiples.high * appeal) / album.PreorderCount;
}

Count first_tier_copies(LabelGame& game, const Plyta& album) {
  engine::Random& random = game.random();
  Count copies = base_demand(album, {2, 5}, random);
  // The bonuses stack: popularity 95 earns this one and all three below, 85 just the last two.
  if (album.popularity >= kHitPopularity) copies += copies / album.PreorderCount / 2 + random.between(2'000, 8'999);
  if (album.OnPromote) copies += random.between(1'000, 2'999);
  if (album.popularity >= 91) copies += random.between(1'000, 4'999);
  if (album.popularity >= 81) copies += random.between(500, 1'999);
  if (album.popularity >= 71) copies += random.between(200, 999);
  return copies;
}

Count second_tier_copies(LabelGame& game, const Plyta& album) {
  engine::Random& random = game.random();
  Count copies = base_demand(album, {3, 7}, random);
  if (album.popularity >= kHitPopularity) copies += copies / album.PreorderCount + random.between(4'000, 11'999);
  if (album.OnPromote) copies += random.between(3'000, 3'999);
  return copies;
}

Count third_tier_copies(LabelGame& game, const Plyta& album) {
  engine::Random& random = game.random();
  Count copies = base_demand(album, {5, 11}, random);
  if (album.OnPromote) copies += random.between(3'000, 3'999);
  // Promotion copies are already in the sum here, so the hit bonus grows with them, unlike in the
  // second tier. GoldenTime counts for hits alone.
  if (album.popularity < kHitPopularity) return copies;
  copies += copies / album.PreorderCount + random.between(7'000, 16'999);
  if (game.label().GoldenTime) copies += random.between(7'000, 11'999);
  return copies;
}

Count specialist_copies(LabelGame& game) {
  const int specialist = game.label().MarketingEmployerLevel();
  const int level = game.label().level;
  Count copies = 0;
  // A specialist of 5 collects all three draws. The label's level must be at least 1 to keep each
  // range ascending: at 1 the last runs from 3,000 to 4,000.
  if (specialist >= 3) copies += game.random().below(500, level * 3'000);
  if (specialist >= 4) copies += game.random().below(2'000, level * 3'000);
  if (specialist >= 5) copies += game.random().below(3'000, level * 4'000);
  return copies;
}

struct TierSales {
  Count (*copies)(LabelGame&, const Plyta&);
  Span popularity_loss;
  Money price_per_copy;
};

// Row order is tier order, as PreorderSelect - 1 is the index. With no tier selected, at() throws.
constexpr std::array kTierSales{TierSales{first_tier_copies, {7, 14}, 70}, TierSales{second_tier_copies, {7, 14}, 70},
                                TierSales{third_tier_copies, {3, 9}, 80}};

}  // namespace

bool can_afford_preorder(const LabelGame& game, int tier) {
  // Cash equal to the price is refused for tiers 2 and 3. buy_preorder makes no check itself.
  return tier == 1 || game.label().cash > tier_terms(tier).price;
}

void buy_preorder(LabelGame& game, int tier) {
  Plyta& album = *game.state.plyta;
  game.label().cash -= tier_terms(tier).price;
  game.cash_changed();
  album.PreorderSelect = tier;
  album.popularity = std::min(album.popularity + tier_terms(tier).popularity, 99);
  album.stan = kPreorderStage;
  game.post(album_heading(album) + " - Pre-order!",
            "The preorder of the new album has started. It will take three rounds. Keep the popularity of the album "
            "above 90 to maximize the sale.");
}

void sell_preorders(LabelGame& game, Plyta& album) {
  const TierSales& tier = kTierSales.at(static_cast<std::size_t>(album.PreorderSelect - 1));
  Count copies = tier.copies(game, album);
  copies += specialist_copies(game);
  // Lowered after the copies are counted, so the loss first weighs on the next sale.
  album.popularity -= tier.popularity_loss.draw(game.random());

  album.sprzedanych += copies;
  album.PreorderSold += copies;
  album.PreorderCount += 11;
  credit_copies(game, album, copies);
  // Each account gets the full sum: 1,000 copies at 70 add 70,000 to all four.
  for (Money* account : {&game.label().cash, &album.dochod, &game.month.income, &game.month.IncomeInRound}) {
    *account += tier.price_per_copy * copies;
  }
}

void settle_popularity(Plyta& album) {
  if (album.popularity >= 100) album.popularity = 99;
  if (album.popularity <= 2) album.popularity = 7;
}

Money promotion_step_price(const Plyta& album) {
  if (album.stan >= 9) return Money{album.stan} * 50'000;
  if (album.stan == 8) return 80'000;
  return album.stan == 7 ? 40'000 : 20'000;
}

Money promotion_charge(const LabelGame& game, const Plyta& album) {
  // At level 2, stan 8 and a multiplier of 4 this is 80,000 * 2 * 4 = 640,000.
  return promotion_step_price(album) * game.label().level * game.state.preorderpromote;
}

void note_preorder_promotion(LabelGame& game) {
  game.requests.PreorderPromotion = {.running = true,
                                     .dearer = game.label().cash > promotion_charge(game, *game.state.plyta) - 1'999};
}

void settle_preorder_promotion(LabelGame& game) {
  // Emptying the note while reading it keeps a second call from raising the multiplier again.
  const auto promotion = std::exchange(game.requests.PreorderPromotion, {});
  if (promotion.dearer) game.state.preorderpromote += 3;
  if (promotion.running) game.requests.PlytaInProduction.create = true;
}

}  // namespace label
