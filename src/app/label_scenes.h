#pragma once

#include "engine/scene.h"
#include "label_core/label_game.h"

namespace app {

// "Menu" and "MainScene": which controllers each holds, and in which panel.
void define_label_scenes(engine::SceneLoader& scenes, label::LabelGame& game);

}  // namespace app
