/*
 * Turns the label's current goal into text, a progress bar and a colour. The texts are written by
 * a full draw, while the colour and the no-goal notice can be updated separately and more often.
 */
#include "progression/screens/goal_buttons.h"

#include <fmt/core.h>

#include <string>

#include "progression/rules/goal_reached.h"

namespace label {
namespace {

std::string expiry_of(const Goal& goal) {
  if (goal.completed) return "";
  // Time left of 1 gives "EXPIRES: 1 ROUND", and 3 gives "EXPIRES: 3 ROUNDS".
  if (goal.time <= 0) return "EXPIRED";
  return fmt::format("EXPIRES: {}{}", goal.time, goal.time == 1 ? " ROUND" : " ROUNDS");
}

}  // namespace

void GoalSummary::draw(const LabelGame& game) {
  const Goal& goal = game.label().zadanie;
  const auto amount = [&game](Count value) { return game.numbers.money_conversion(value, common::kShortBAbove50k); };
  const bool of_network = goal_family(goal.type) == kNetworkGoals;
  // A network goal cannot be measured until the label has a department on that network, so "N/A"
  // is shown instead of a number.
  const bool measurable = !of_network || department_on(game.label(), goal.type) != nullptr;
  const Count quantity = goal_quantity(game.state, goal);

  CelText.set(of_network ? "FOLLOWERS: " + amount(goal.ilosc) : goal.name);
  CurrentText.set("CURRENT: " + (measurable ? amount(quantity) : "N/A"));
  Expires.set(expiry_of(goal));
  // A target of zero or less counts as full, which also avoids dividing by zero. With 30 of 120
  // reached, the bar stands at 0.25.
  progress.set(goal.completed || goal.ilosc <= 0 ? 1 : static_cast<double>(quantity) / static_cast<double>(goal.ilosc));
  for (Widget* line : std::array<Widget*, 3>{&CurrentText, &Expires, &progress}) line->set_shown(goal.type != kNoGoal);
}

void GoalSummary::follow_state(const Goal& goal) {
  NoGoals.set_shown(goal.type == kNoGoal);
  set_color(goal_color(goal));
}

engine::Color goal_color(const Goal& goal) {
  // Tested first, so a completed goal stays green even with no rounds left.
  if (goal.completed) return engine::kGreen;
  if (goal.time == 0) return engine::kRed;
  return goal.nowezadanie ? engine::Color{0, 112, 255} : engine::Color{255, 255, 255, 100};
}

}  // namespace label
