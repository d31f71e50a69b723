/*
 * Rates the CEO by the sum of three skills, prices their training, and settles a finished
 * training. The screen raises the skill itself; finish_training then charges the price, adds
 * golden points and tests the current goal.
 */
#include "progression/rules/ceo.h"

#include <algorithm>

#include "progression/rules/goal_reached.h"

namespace label {
namespace {

// The sum of the three skills from which each further star is given.
constexpr std::array kStarSums{11, 27, 29, 32, 35, 38, 43, 49, 56, 59};

struct TrainingPrice {
  int from_level;
  Money price;
};
constexpr std::array kTrainingPrices{TrainingPrice{0, 500'000}, TrainingPrice{7, 1'000'000},
                                     TrainingPrice{13, 2'000'000}, TrainingPrice{16, 3'000'000}};

constexpr int kTrainingGoldenPoints = 3;

}  // namespace

int StarReturn(const CEO& ceo) {
  const int sum = ceo.negotiate + ceo.marketing + ceo.managment;
  // A sum of 30 reaches 11, 27 and 29, which gives 3 stars; a sum below 11 gives none.
  return static_cast<int>(std::ranges::count_if(kStarSums, [sum](int needed) { return sum >= needed; }));
}

Money training_price(int level) {
  Money price = kTrainingPrices.front().price;
  // The last band reached wins, so the table must stay in ascending order: level 14 passes 0, 7
  // and 13 and costs 2,000,000.
  for (const TrainingPrice& band : kTrainingPrices) {
    if (level >= band.from_level) price = band.price;
  }
  return price;
}

std::optional<std::string_view> training_refusal(int level, Money cash) {
  if (level >= kTopSkill) return "Maximum level!";
  // Cash equal to the price is refused too, so a training never takes the last dollar.
  if (training_price(level) >= cash) return "You do not have enough money!";
  return std::nullopt;
}

bool finish_training(LabelGame& game, Money price) {
  Wytwornia& label = game.label();
  if (!label.GoldenTime) label.GoldTimeCurrent += kTrainingGoldenPoints;
  label.cash -= price;
  game.requests.CeoManager.create = true;
  game.requests.QV_NewRoundontroller.CheckAchiv = true;

  const Goal& goal = label.zadanie;
  // The goal reads the skill's present value, so the skill must be raised before this call. The
  // family test keeps check_goal_now from running for other goals.
  return goal_family(goal.type) == kSkillGoals && check_goal_now(game, goal.type, goal_quantity(game.state, goal));
}

}  // namespace label
