#pragma once

#include <string>

#include "label_core/label_game.h"

namespace label {

// What a completed goal has paid: either golden points, or something with a heading, a text and a picture.
struct GoalReward {
  std::string heading{};
  std::string text{};
  std::string picture{};
  int golden_points = 0;
};

// Draws and pays the reward, and leaves the label without a goal. A kind that is at its cap pays golden points.
GoalReward take_goal_reward(LabelGame& game);

// For a reward other than golden points, once the player has seen it.
inline void score_goal_reward(Wytwornia& label) { label.ScoreDynamicGoals += 5; }

}  // namespace label
