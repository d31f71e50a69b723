#pragma once

#include "label_core/label_game.h"

namespace label {

// The month end's step: tests the goal, counts it down, and draws a new one when there is none.
void GoalsCreateAndReview(LabelGame& game);

// Replaces the label's goal with a new one of that GoalType ("zadanie": task). An album goal needs two albums, and a
// video goal a released video.
void CreateZadanieTyp(LabelGame& game, int type);

}  // namespace label
