#include "progression/rules/goal_reached.h"

namespace label {

bool check_goal_now(LabelGame& game, int type, Count quantity) {
  Goal& goal = game.label().zadanie;
  if (goal.type != type) return false;
  game.requests.GoalManager.create = true;
  if (quantity < goal.ilosc || goal.time < 1) return false;
  goal.completed = true;
  return true;
}

}  // namespace label
