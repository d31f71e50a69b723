/*
 * Finds the legend now on offer, lets the other bidders push its price up at random, and settles
 * the purchase.
 */
#include "progression/rules/legends.h"

#include <iterator>

namespace label {
namespace {

// Of a draw from 0 to 99.
constexpr int kRiseFrom = 81;
constexpr int kJumpFrom = 96;
constexpr Money kJump = 50'000;

}  // namespace

const Legend* legend_on_offer(const QV_GameManager& state) {
  const int position = state.wytwornia.BuyAlbumID;
  if (position < 0 || position >= std::ssize(state.Legends)) return nullptr;
  return &state.Legends[static_cast<std::size_t>(position)];
}

std::optional<Money> raise_rival_bid(engine::Random& random, Money& price) {
  const int rnd = random.between(0, 99);
  // Draws of 0 to 80 bid nothing, 81 to 95 add one step and 96 to 99 add the jump too: from
  // 100'000, a draw of 97 returns 110'000 and leaves price at 160'000.
  if (rnd < kRiseFrom) return std::nullopt;
  const Money called = price + kBidStep;
  price = rnd >= kJumpFrom ? called + kJump : called;
  return called;
}

bool buy_legend(Wytwornia& label, const Legend& legend, Money price) {
  if (label.cash <= price) return false;
  label.cash -= price;
  label.rep += legend.rep;
  return true;
}

}  // namespace label
