#pragma once

#include "label_core/label_game.h"

namespace label {

// The values of Goal::type. A name in the plural is the first of a run.
enum GoalType : int {
  kNoGoal = 0,
  kNetworkGoals = 1,     // followers, by Marketing::type
  kSkillGoals = 5,       // the CEO's marketing, negotiation and production
  kVideoTypeGoals = 8,   // stars, in the order of VideoTypesList
  kSubscriberGoal = 13,  // of the video channel
  kCopiesGoal,
  kReputationGoal,
  kBranchGoals,  // stars, by Region
  kAlbumGoal = 21,
  kVideoGoal,
  kPlatformGoal,  // followers of the streaming platform
  kGenreGoals,    // the first studio's levels, by MusicGenre
};
inline constexpr int kGoalTypeCount = 30;
inline constexpr int kFirstGoalLevel = 2;

// The first type of the run that `type` belongs to.
GoalType goal_family(int type);

// The department on that network; null while it is not open.
const Marketing* department_on(const Wytwornia& label, int network);

// The present value of what the goal counts. Copies sold are rounded, halves to even.
Count goal_quantity(const QV_GameManager& state, const Goal& goal);

// For a screen that has just raised the quantity that goals of `type` count. True when that completes the
// current goal, so that the screen can show its banner.
bool check_goal_now(LabelGame& game, int type, Count quantity);

// The month end's test. It reports a met goal in the inbox every month until the reward is taken.
void CheckZadania(LabelGame& game);

}  // namespace label
