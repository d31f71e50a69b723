#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// The pop-up that announces golden time, and the panel that tells how far it is.
class GoldenTimePopups final : public common::FadingController {
 public:
  explicit GoldenTimePopups(LabelGame& game);

  void announce();
  void ShowGoldenTimeInfo();

 private:
  void close(engine::Panel& panel, double seconds);

  LabelGame& game_;
  engine::Panel GoldenTimeMessage{this, "GoldenTimeMessage", engine::kHidden};
  engine::Text rounds_{this, "rounds"};
  engine::Panel GoldenTimeInfoObj{this, "GoldenTimeInfoObj", engine::kHidden};
  engine::Slider GoldenTimeInfoSlider{this, "GoldenTimeInfoSlider", {0, 10, true}};
  engine::Text GoldenTimeInfoSliderText{this, "GoldenTimeInfoSliderText"};
  engine::Particles ParticleGoldenTime{this, "ParticleGoldenTime", engine::kHidden};
};

}  // namespace label
