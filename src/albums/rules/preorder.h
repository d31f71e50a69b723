#pragma once

#include <array>

#include "label_core/label_game.h"

namespace label {

struct PreorderTier {
  Money price;
  int popularity;  // gained at once
};

// Tiers 1 to 3.
inline constexpr std::array kPreorderTiers{PreorderTier{100'000, 10}, PreorderTier{500'000, 25},
                                           PreorderTier{2'000'000, 50}};
static_assert(kPreorderTiers.size() == kPreorderTierCount);

inline bool has_preorder(const Plyta& album) { return album.PreorderSelect >= 1; }
inline bool ready_for_preorder(const Plyta& album) { return album.stan_procent >= 99; }

// The first tier is always open, or a label without money could never release.
bool can_afford_preorder(const LabelGame& game, int tier);
// Starts four months of pre-orders for the album in production.
void buy_preorder(LabelGame& game, int tier);
// One month of them.
void sell_preorders(LabelGame& game, Plyta& album);

// Brings a popularity that has left the scale back onto it.
void settle_popularity(Plyta& album);

// The price of the album's next promotion, for each level of the label.
Money promotion_step_price(const Plyta& album);
// What a promotion of the album is charged at its end.
Money promotion_charge(const LabelGame& game, const Plyta& album);
// Notes, as a promotion of the album in production is asked for, whether it will make the next one dearer.
void note_preorder_promotion(LabelGame& game);
// For the end of any promotion, after its charge: applies what was noted.
void settle_preorder_promotion(LabelGame& game);

}  // namespace label
