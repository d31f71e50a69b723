#pragma once

#include "label_core/label_game.h"

// Promoting an album through the aiming game.
namespace label {

// What a launch checks and books on the album. The money is taken at the end, by promotion_charge().
Money launch_price(const LabelGame& game, const Plyta& album);
// False, and nothing changes, unless the cash exceeds the launch price.
bool launch_promotion(LabelGame& game, Plyta& album);
// The popularity that a run of hits is worth.
int draw_promotion_bonus(LabelGame& game);
void pay_for_promotion(LabelGame& game, Plyta& album);

}  // namespace label
