#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

class HelpPopup final : public engine::Controller {
 public:
  explicit HelpPopup(const LabelGame& game);

  // 1 to 3: the CEO's skills; 4 and 5: recording and video quality; 7: the label's development.
  void Help(int topic);

 private:
  const LabelGame& game_;
  engine::Panel HelpPanel{this, "HelpPanel", engine::kHidden};
  engine::Text HelpText{this, "HelpText"};
};

}  // namespace label
