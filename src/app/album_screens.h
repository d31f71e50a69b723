#pragma once

#include <functional>

#include "engine/scene.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace app {

// Adds the screens that take an album from the wizard to its release. Closing the release resumes the month.
void add_album_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels,
                       std::function<void()> resume_month);

}  // namespace app
