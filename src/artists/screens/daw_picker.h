#pragma once

#include "artists/rules/studio.h"
#include "engine/controller.h"

namespace label {

// The choice of music software. Closing it buys the marked one.
class DawPicker final : public engine::Controller {
 public:
  explicit DawPicker(LabelGame& game);

  void DAW_CLICK(int daw);
  void daw_off();

 private:
  struct Choice : engine::Group {
    using Group::Group;

    engine::Panel marker{this, "marker"};
    engine::Image logo{this, "logo"};
    engine::Image star{this, "star"};
    engine::Text price{this, "price"};
  };

  LabelGame& game_;
  int DAW_BEFORE;
  int DAW_SELECTED = 1;
  engine::Array<Choice> choices_{this, "choices", kDawCount};
  engine::Button confirm_{this, "confirm"};
};

}  // namespace label
