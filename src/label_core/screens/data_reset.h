#pragma once

#include <functional>

#include "engine/widgets.h"
#include "label_core/label_game.h"

namespace label {

// The options of the start menu: deleting all saved games, after a confirmation.
class CleanDataAction final : public engine::Group {
 public:
  CleanDataAction(engine::Group* owner, std::string name, LabelGame& game, std::function<void()> cleaned);

  void Clean();
  void Back() { Panel.hide(); }

  engine::Panel Panel{this, "Panel", engine::kHidden};    // the confirmation
  engine::Panel Panel2{this, "Panel2", engine::kHidden};  // the options

 private:
  LabelGame& game_;
  std::function<void()> cleaned_;
};

}  // namespace label
