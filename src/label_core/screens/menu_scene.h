#pragma once

#include "engine/scene.h"
#include "label_core/screens/start_menu.h"

namespace label {

// Fills the scene "Menu".
QV_MENU& build_menu_scene(engine::Scene& scene, LabelGame& game);

}  // namespace label
