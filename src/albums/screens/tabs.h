#pragma once

#include "engine/widgets.h"

namespace label {

using Tabs = engine::Array<engine::Button>;

// Marks one tab of a set, for ColoredTab.qml.
inline void choose_tab(Tabs& tabs, int chosen, engine::Color chosen_color, engine::Color other_color) {
  for (int index = 0; index < tabs.size(); ++index) {
    tabs[index].set_selected(index == chosen);
    tabs[index].set_color(index == chosen ? chosen_color : other_color);
  }
}

}  // namespace label
