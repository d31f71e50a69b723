#pragma once

#include <utility>

#include "label_core/screens/main_panels.h"
#include "progression/screens/ceo_training.h"

namespace label {

// The CEO's side panel. It is always active, so it also keeps the training pop-up up to date.
class CeoManager final : public engine::Controller {
 public:
  CeoManager(LabelGame& game, MainPanels& panels, CeoTraining& training)
      : Controller("CeoSidePanel"), game_(game), training_(training) {
    bind("personalup", [&panels] { panels.menu.personalup(); });
  }

 private:
  void start() override { wypelnij2(); }

  void update() override {
    if (std::exchange(game_.requests.CeoManager.create, false)) wypelnij2();
    if (std::exchange(game_.requests.CeoManager.ScoreRenew, false)) {
      sheet.write_score(game_);
      training_.sheet.write_score(game_);
    }
  }

  void wypelnij2() {
    sheet.draw(game_);
    training_.refresh();
  }

  LabelGame& game_;
  CeoTraining& training_;
  CeoSheet sheet{this, "sheet"};
};

}  // namespace label
