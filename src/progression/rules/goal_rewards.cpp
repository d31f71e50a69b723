/*
 * Pays for a completed goal by drawing a kind of award, applying it to the label, the CEO or a
 * video type, and describing it for the screen. The helpers that raise something return an empty
 * Paid, with nothing changed, when the value is too near its top. In that case, and for kinds
 * without an award, take_goal_reward gives golden points instead. The kind's offset within its run
 * selects the skill, the region or the video type.
 */
#include "progression/rules/goal_rewards.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <string_view>

#include "progression/rules/goal_reached.h"

namespace label {
namespace {

// A name in the plural is the first of a run.
enum AwardType : int {
  // Skills take the kinds 1 to 3, branches 6 to 10 and video types 13 to 17, so a new kind must
  // not cut into a run.
  kSkillAwards = 1,
  kEmployeePointsAward = 4,
  kReputationAward,
  kBranchAwards,
  kLargeCashAward = 11,
  kSmallCashAward,
  kVideoTypeAwards,
};

struct Skill {
  std::string_view name;
  // A pointer to member, so that raise_skill can serve all three skills.
  int CEO::*level;
};
constexpr std::array kSkills{Skill{"MARKETING", &CEO::marketing}, Skill{"NEGOTIATE", &CEO::negotiate},
                             Skill{"PRODUCTION", &CEO::managment}};
// Indexed with the same offset as label.world, so the two orders must agree.
constexpr std::array kBranches{" AMERICA", " EUROPE", " ASIA", " AFRICA", " AUSTRALIA"};
constexpr std::array kVideoTypes{"LYRIC VIDEO", "One-Shot", "Narrative Videos", "Animated Videos", "Concept Videos"};

using Paid = std::optional<GoalReward>;

std::string gain(std::string_view what, int amount) { return fmt::format("{}: \n\n+{}", what, amount); }
std::string logo_of(const Wytwornia& label) { return fmt::format("Loga/{}", label.logo); }

Paid raise_skill(LabelGame& game, const Skill& skill, int amount) {
  int& level = game.state.ceo.*skill.level;
  // The limit leaves room for the largest amount: 17 + 2 = 19 is still under kTopSkill.
  if (level > 17) return {};
  level += amount;
  game.requests.CeoManager.create = true;
  return GoalReward{"PERSONAL SKILLS", gain(skill.name, amount), fmt::format("Avatar/{}", game.label().CeoAvatar)};
}

Paid add_employee_points(Wytwornia& label, int amount) {
  if (label.headquater > 8) return {};
  label.EmployerPoints += amount;
  return GoalReward{"EMPLOYEE POINTS", gain("EMPLOYEE POINTS", amount), "Awards/1"};
}

Paid raise_reputation(Wytwornia& label, int amount) {
  if (label.rep > 89) return {};
  label.rep += amount;
  return GoalReward{"LABEL REPUTATION", gain("REPUTATION", amount), logo_of(label)};
}

Paid raise_branch(Wytwornia& label, std::size_t region) {
  int& star = label.world.at(region).star;
  if (star > 9) return {};
  ++star;
  return GoalReward{"LABEL BRANCH", gain(label.name + kBranches.at(region), 1), logo_of(label)};
}

Paid pay_cash(LabelGame& game, Money least, Money limit) {
  const Money cash = game.random().below(least, limit);
  game.label().cash += cash;
  return GoalReward{"MONEY AWARD", "CASH: \n\n+$" + game.numbers.money_conversion(cash, common::kShortBAbove50k),
                    logo_of(game.label())};
}

Paid raise_video_type(QV_GameManager& state, std::size_t type, int amount) {
  int& star = state.VideoTypesList.at(type).star;
  // Tested before adding, so the highest result is 8 + 2 = 10.
  if (star > 8) return {};
  star += amount;
  return GoalReward{"MUSIC VIDEO", gain(kVideoTypes.at(type), amount), "Awards/2"};
}

// The tests run in ascending order and each relies on those before it. Kind 8 passes the skill,
// employee and reputation tests and becomes branch offset 2, " ASIA".
Paid pay(LabelGame& game, int kind) {
  const int amount = game.random().between(1, 2);
  const auto past = [kind](AwardType first) { return static_cast<std::size_t>(kind - first); };
  if (kind < kSkillAwards) return {};
  if (kind < kEmployeePointsAward) return raise_skill(game, kSkills.at(past(kSkillAwards)), amount);
  if (kind == kEmployeePointsAward) return add_employee_points(game.label(), amount);
  if (kind == kReputationAward) return raise_reputation(game.label(), amount);
  if (kind < kLargeCashAward) return raise_branch(game.label(), past(kBranchAwards));
  if (kind == kLargeCashAward) return pay_cash(game, 8'000'000, 15'000'000);
  if (kind == kSmallCashAward) return pay_cash(game, 1'000'000, 3'000'000);
  // Kinds 18 and 19 have offsets 5 and 6, past the five video types, and pay nothing here.
  if (past(kVideoTypeAwards) < kVideoTypes.size()) return raise_video_type(game.state, past(kVideoTypeAwards), amount);
  return {};
}

}  // namespace

GoalReward take_goal_reward(LabelGame& game) {
  Wytwornia& label = game.label();
  // Cleared before the draw, so the goal is gone whichever reward follows; a caller that needs its
  // data must copy it first.
  label.zadanie = {};
  // At level 2 the kinds stop at 11, so small cash and video types are not drawn, and those from
  // -2 to 0 lead to golden points.
  const int kind = label.level > kFirstGoalLevel ? game.random().between(0, 19) : game.random().between(-2, 11);
  if (const Paid reward = pay(game, kind)) return *reward;

  const int points = game.random().between(5, 24);
  label.GoldTimeCurrent += points;
  return {.golden_points = points};
}

}  // namespace label
