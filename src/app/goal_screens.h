#pragma once

#include "engine/scene.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace app {

// Adds the screens of label levels, goals and achievements.
void add_goal_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels);
// Adds what the label spends its fortune on: the CEO's training, marketing and both kinds of auction.
void add_investment_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels);

}  // namespace app
