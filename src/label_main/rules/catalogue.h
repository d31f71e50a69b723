#pragma once

#include "label_core/records/game_state.h"

// What the main screen does to the game state while it shows it.
namespace label {

// Keeps popularity within 10 to 99 and reputation within 0 to 99.
void clamp_label_figures(Wytwornia& label);

// Makes the label's signed artists the artists of the open list.
void select_MYartist(QV_GameManager& state);
// Clears the marks of the artists of the open list.
void selected_clear(QV_GameManager& state);

// Makes each released video's id its position, by which the screens select it.
void number_videos(Wytwornia& label);

}  // namespace label
