#pragma once

#include "engine/scene.h"
#include "label_core/screens/start_menu.h"

namespace app {

// Fills the scene "Menu".
label::QV_MENU& add_menu_screens(engine::Scene& scene, label::LabelGame& game);

}  // namespace app
