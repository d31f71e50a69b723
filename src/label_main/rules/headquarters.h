#pragma once

#include "label_core/label_game.h"

namespace label {

inline constexpr int kTopHeadquarters = 10;

// The headquarters level that opens a specialist's slot (from 0).
int level_of_slot(int slot);
// How many specialists a headquarters of that level has room for.
int specialist_slots(int level);
Money rebuild_price(const Wytwornia& label);
bool is_rebuilding(const Wytwornia& label);
bool has_reputation_for_rebuild(const Wytwornia& label);

// Takes the price whatever the cash. Does nothing and returns false while no rebuild can begin.
bool start_rebuild(LabelGame& game);

// The month's step. True when it completes a rebuild.
bool Headquater(LabelGame& game);

}  // namespace label
