#pragma once

#include "engine/scene.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_main/screens/month_driver.h"

namespace app {

// Adds the month driver with the screens of the month and of the label's economy. Returns the driver.
label::QV_NewRoundontroller& add_month_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels);

}  // namespace app
