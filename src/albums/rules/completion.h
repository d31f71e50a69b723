#pragma once

#include "label_core/label_game.h"

namespace label {

// Frees the artists of a finished album, fixes its quality and its sales, and queues it for the release panel.
void PlytaFinishAction(LabelGame& game, Plyta& album);

// How many copies an album will sell in all, without its pre-orders.
Count POLICZ_DO_SPRZEDANIA(const Plyta& album, int level, engine::Random& random);

}  // namespace label
