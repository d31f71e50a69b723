#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_main/rules/branches.h"

namespace label {

// The label's branches, one for each continent.
class WorldWideMenu final : public common::FadingController {
 public:
  struct Row : engine::Group {
    using Group::Group;

    engine::Text name{this, "name"};
    engine::Text city{this, "city"};
    engine::Image star{this, "star"};
    engine::Button improve{this, "improve"};  // selected while the improvement is under way
  };

  WorldWideMenu(LabelGame& game, MainPanels& panels);

  void worldwide_on();
  void worldwide_off();
  void ImproveAction(int region);

  engine::Array<Row> rows{this, "rows", kBranchCount};
  engine::Text showTextObj3{this, "showTextObj3", engine::kHidden};  // the message line

 private:
  void update() override;
  void refill();
  void fill_row(int region);

  LabelGame& game_;
  MainPanels& panels_;
};

}  // namespace label
