#pragma once

#include <optional>

#include "label_core/label_game.h"

// The bidding for a legendary album.
namespace label {

inline constexpr Money kBidStep = 10'000;

// Null before the first announcement.
const Legend* legend_on_offer(const QV_GameManager& state);

// One tick of the other bidders. Gives the price that they call out, which a sudden jump may already have passed.
std::optional<Money> raise_rival_bid(engine::Random& random, Money& price);

// False when the label cannot pay.
bool buy_legend(Wytwornia& label, const Legend& legend, Money price);

}  // namespace label
