#pragma once

#include "engine/scene.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace app {

// Adds the screens of an album's life after its release: sales, promotion, charts, streaming and awards.
// Comes after the album screens, whose album in production it lets the player promote.
void add_market_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels);

}  // namespace app
