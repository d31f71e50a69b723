#pragma once

#include "engine/scene.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace app {

// Adds the screens of label levels, goals and achievements.
void add_goal_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels);

}  // namespace app
