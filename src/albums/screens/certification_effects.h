#pragma once

#include <utility>

#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// The showers of gold, platinum and multi-platinum that greet a certification.
class CertificationEffects final : public common::FadingController {
 public:
  explicit CertificationEffects(LabelGame& game) : FadingController("CertificationEffects"), game_(game) {}

  engine::Array<engine::Particles> showers{this, "showers", 3, engine::kHidden};

 private:
  void update() override {
    int rank = 0;
    for (bool& asked : game_.requests.CertificationEffects.show) {
      if (std::exchange(asked, false)) show_for(showers[rank], 14.22);
      ++rank;
    }
  }

  LabelGame& game_;
};

}  // namespace label
