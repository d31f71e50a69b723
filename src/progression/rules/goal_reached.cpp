/*
 * Measures what a goal counts and decides when it is met. A goal type is split into its family,
 * the first type of a run, and its offset in that run, which selects the skill, video type, region
 * or genre. The month end tests through CheckZadania, while screens report a fresh quantity to
 * check_goal_now; both mark the same goal on the label as completed.
 */
#include "progression/rules/goal_reached.h"

#include <array>
#include <cmath>

namespace label {
namespace {

// Must stay in ascending order, since goal_family keeps the last entry that is not above the type.
constexpr std::array kFamilies{kNetworkGoals, kSkillGoals,     kVideoTypeGoals, kSubscriberGoal,
                               kCopiesGoal,   kReputationGoal, kBranchGoals,    kAlbumGoal,
                               kVideoGoal,    kPlatformGoal,   kGenreGoals};

bool target_reached(const QV_GameManager& state, const Goal& goal) {
  if (goal.type == kCopiesGoal) return state.wytwornia.sprzedanych >= static_cast<float>(goal.ilosc);
  // Without the kNoGoal test an empty goal would pass with a target of 0, because its quantity is
  // 0.
  return goal.type != kNoGoal && goal_quantity(state, goal) >= goal.ilosc;
}

}  // namespace

GoalType goal_family(int type) {
  GoalType family = kNoGoal;
  for (const GoalType first : kFamilies) {
    // Type 18 passes every entry up to kBranchGoals, which is 16, so its offset is 2. Types below
    // 1 or from kGoalTypeCount up stay kNoGoal.
    if (type >= first && type < kGoalTypeCount) family = first;
  }
  return family;
}

const Marketing* department_on(const Wytwornia& label, int network) {
  const Marketing* found = nullptr;
  for (const Marketing& department : label.MarketingDepartment) {
    // With two departments on one network the later one is returned. The pointer leads into the
    // label's own list.
    if (department.type == network) found = &department;
  }
  return found;
}

Count goal_quantity(const QV_GameManager& state, const Goal& goal) {
  const Wytwornia& label = state.wytwornia;
  const GoalType family = goal_family(goal.type);
  const auto member = static_cast<std::size_t>(goal.type - family);
  switch (family) {
    case kNetworkGoals: {
      const Marketing* department = department_on(label, goal.type);
      return department != nullptr ? department->followers : 0;
    }
    case kSkillGoals:
      // The order has to follow the goal types, marketing first, and differs from kCeoSkills,
      // which starts with negotiating.
      return std::array{state.ceo.marketing, state.ceo.negotiate, state.ceo.managment}.at(member);
    case kVideoTypeGoals:
      return state.VideoTypesList.at(member).star;
    case kSubscriberGoal:
      return state.yt_subs;
    case kCopiesGoal:
      return std::llrint(label.sprzedanych);
    case kReputationGoal:
      return label.rep;
    case kBranchGoals:
      return label.world.at(member).star;
    case kAlbumGoal:
      return goal.plyta ? goal.plyta->sprzedanych : 0;
    case kVideoGoal:
      return goal.video ? goal.video->views : 0;
    case kPlatformGoal:
      return state.spotify.followers;
    case kGenreGoals:
      return state.studio_1->TypeQuality.at(member);
    case kNoGoal:
      break;
  }
  return 0;
}

bool check_goal_now(LabelGame& game, int type, Count quantity) {
  Goal& goal = game.label().zadanie;
  // Compares the exact type, not the family: raising one skill does not complete a goal for
  // another.
  if (goal.type != type) return false;
  // Requested even when the target is missed, as long as the type matches.
  game.requests.GoalManager.create = true;
  if (quantity < goal.ilosc || goal.time < 1) return false;
  goal.completed = true;
  return true;
}

void CheckZadania(LabelGame& game) {
  Goal& goal = game.label().zadanie;
  // A goal with no months left can no longer be met, and count_down clears it afterwards.
  if (goal.time == 0 || !target_reached(game.state, goal)) return;
  goal.completed = true;
  game.post("GOAL COMPLETED!",
            "Congratulations. You have completed the task successfully. Collect the reward and wait for new goals!");
}

}  // namespace label
