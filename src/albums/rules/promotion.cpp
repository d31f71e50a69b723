#include "albums/rules/promotion.h"

#include <array>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"
#include "albums/rules/preorder.h"

namespace label {
namespace {

// By the CEO's marketing skill. A young label has it easier, except at a skill of exactly 7.
constexpr std::array<From<Span>, 6> kBonuses{
    {{0, {2, 4}}, {7, {2, 7}}, {12, {3, 10}}, {14, {5, 11}}, {16, {5, 15}}, {18, {7, 21}}}};
constexpr std::array<From<Span>, 4> kYoungLabelBonuses{{{0, {7, 24}}, {7, {2, 7}}, {8, {7, 16}}, {10, {9, 21}}}};

// The value of Plyta::PreorderCount after three months of pre-orders.
constexpr int kEnoughPreorders = 31;

}  // namespace

Money launch_price(const LabelGame& game, const Plyta& album) {
  return album.stan < kFinishedStage ? 1 : game.label().level * promotion_step_price(album);
}

bool launch_promotion(LabelGame& game, Plyta& album) {
  const Money price = launch_price(game, album);
  if (game.label().cash <= price) return false;
  album.othercost += price;
  // Months of sale would put an unreleased album on the shelves.
  if (album.release_date != 0 && album.TO_END_SALE <= 1) album.TO_END_SALE += 3;
  album.Do_sprzedania += game.random().below(1'000, game.label().level * 4'000);
  return true;
}

int draw_promotion_bonus(LabelGame& game) {
  const int skill = game.state.ceo.marketing;
  const Span bonus = game.label().level <= 2 ? reached(kYoungLabelBonuses, skill) : reached(kBonuses, skill);
  return bonus.draw(game.random());
}

void pay_for_promotion(LabelGame& game, Plyta& album) {
  game.label().cash -= promotion_charge(game, album);
  if (game.label().level < kPreorderLevel || album.PreorderCount >= kEnoughPreorders) ++album.stan;
  settle_preorder_promotion(game);
}

}  // namespace label
