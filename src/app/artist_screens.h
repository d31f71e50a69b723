#pragma once

#include "engine/scene.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace app {

// Adds the screens of the artist market, contracts, the recording studio and tours.
void add_artist_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels);

void add_video_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels,
                       std::function<void()> resume_month);

}  // namespace app
