#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_main/rules/month_steps.h"

namespace label {

// The best-selling albums, scrolling along the bottom of the main screen.
class ChartTicker final : public engine::Controller {
 public:
  explicit ChartTicker(const LabelGame& game) : Controller("ChartTicker"), game_(game) {}

  void clear() { PrzewijanyText.set(""); }
  void ScroolingTextSet() {
    PrzewijanyText.set(chart_ticker_text(game_));
    PrzewijanyText.stop_all();
    PrzewijanyText.play();
  }

  engine::AnimatedText PrzewijanyText{this, "PrzewijanyText"};  // "przewijany": scrolling

 private:
  const LabelGame& game_;
};

}  // namespace label
