#pragma once

#include "engine/widgets.h"
#include "label_core/label_game.h"

namespace label {

// A label founded on a small screen keeps some texts small.
inline void cap_on_small_screens(const LabelGame& game, engine::Text& text) {
  if (game.label().height < 200) text.set_max_size(17);
}

}  // namespace label
