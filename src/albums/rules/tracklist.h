#pragma once

#include "label_core/label_game.h"

namespace label {

// Draws the album's tracks, some with guests by its guest rating. The executive producer may raise that rating.
void traklistt(LabelGame& game, Plyta& album);

}  // namespace label
