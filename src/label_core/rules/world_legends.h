#pragma once

#include "label_core/label_game.h"

namespace label {

// Adds the legendary albums that come up for auction.
void Create_Legends(LabelGame& game);

}  // namespace label
