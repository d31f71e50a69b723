#pragma once

#include "label_core/label_game.h"

namespace label {

inline constexpr int kConcertCount = 8;

// Draws the concerts of a tour through a region into QV_GameManager::Tours, one for each of the coming months.
void draw_concerts(LabelGame& game, const Plyta& album, int region);

}  // namespace label
