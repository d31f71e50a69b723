#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// The message box, which any screen opens with LabelGame::show_message().
class InfoPanel final : public engine::Controller {
 public:
  explicit InfoPanel(LabelGame& game);

  void PanelOff() { Panel.hide(); }

 private:
  void update() override;

  LabelGame& game_;
  engine::Panel Panel{this, "Panel", engine::kHidden};
  engine::Text text_show{this, "text_show"};
};

// Shows the label's cash for a moment after it has changed.
class CashInfo final : public engine::Controller {
 public:
  explicit CashInfo(LabelGame& game) : Controller("CashInfo"), game_(game) {}

 private:
  void update() override;

  LabelGame& game_;
  double seconds_left_ = 0;
  engine::Panel PanelCash{this, "PanelCash", engine::kHidden};
  engine::Text cash{this, "cash"};
};

}  // namespace label
