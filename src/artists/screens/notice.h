/*
 * A message box that starts hidden, shows itself with each new text, and closes through its own
 * InfoPanelOFF binding.
 */
#pragma once

#include <string_view>

#include "engine/widgets.h"

namespace label {

// A screen's own message box.
struct Notice : engine::Group {
  Notice(engine::Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {
    bind("InfoPanelOFF", [this] { hide(); });
  }

  void say(std::string_view message) {
    InfoText.set(message);
    show();
  }

  engine::Text InfoText{this, "InfoText"};
};

}  // namespace label
