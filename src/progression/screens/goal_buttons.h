#pragma once

#include <functional>

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// The goal's text ("cel": goal) and how it stands. Its colour tells the goal's state.
class GoalSummary final : public engine::Group {
 public:
  using Group::Group;

  void draw(const LabelGame& game);
  void follow_state(const Goal& goal);

  engine::Panel NoGoals{this, "NoGoals"};
  engine::Text CelText{this, "CelText"};
  engine::Text CurrentText{this, "CurrentText"};
  engine::Text Expires{this, "Expires"};
  engine::Slider progress{this, "progress"};
};

// The goal's button in the bottom bar.
class GoalButton final : public engine::Controller {
 public:
  explicit GoalButton(std::function<void()> open) : Controller("GoalButton") { bind("ButtonClick", std::move(open)); }

  engine::Button ZadanieButton{this, "ZadanieButton", engine::kHidden};
};

// The goal's card in the label overview.
class GoalCard final : public engine::Controller {
 public:
  explicit GoalCard(std::function<void()> open) : Controller("GoalCard") { bind("ButtonClick", std::move(open)); }

  engine::Button ZadanieButton2{this, "ZadanieButton2", engine::kHidden};
  GoalSummary summary{this, "summary"};
};

engine::Color goal_color(const Goal& goal);

}  // namespace label
