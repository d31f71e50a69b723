#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// Steps the shown studio's acoustics. The recording studio's follow the label's level, so there it is a preview.
class Studio_acustic final : public engine::Controller {
 public:
  Studio_acustic(LabelGame& game, Opener& button);

  void on();
  void off() { pop_studio.hide(); }
  void plus() { step(1); }
  void minus() { step(-1); }

 private:
  void step(int by);
  void draw(int level);

  LabelGame& game_;
  int acustic = 0;  // the previewed level

  engine::Panel pop_studio{this, "pop_studio", engine::kHidden};
  engine::Image acustic_star{this, "acustic_star"};
  engine::Text price{this, "price"};
  engine::Text preview_note_{this, "preview_note"};
};

}  // namespace label
