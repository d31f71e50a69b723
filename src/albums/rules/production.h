#pragma once

#include "label_core/label_game.h"

// The album in production, from month to month.
namespace label {

// The month's step, for a label whose PlytaInProductionUse is set. A finished album joins the release queue.
void PlytyInProductionAction(LabelGame& game);

// Below the pre-order level a ready album waits for the player: publish it, or pay for three more months.
// This fixes the figures that the decision is made on.
void open_decision(LabelGame& game);
Money cost_moretime(const LabelGame& game);
void publish_album(LabelGame& game);
void buy_more_time(LabelGame& game, Money cost);

}  // namespace label
