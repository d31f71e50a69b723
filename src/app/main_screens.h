#pragma once

#include "engine/scene.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace app {

// Adds the main screen with its label tab and save slots, and gives the panels that host all other screens.
label::MainPanels& add_main_screens(engine::Scene& scene, label::LabelGame& game);

}  // namespace app
