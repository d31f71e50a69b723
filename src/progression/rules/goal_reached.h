#pragma once

#include "label_core/label_game.h"

namespace label {

// For a screen that has just raised the quantity that goals of `type` count. True when that completes the
// current goal, so that the screen can show its banner.
bool check_goal_now(LabelGame& game, int type, Count quantity);

}  // namespace label
