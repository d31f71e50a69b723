#pragma once

#include <functional>

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The label card: the label's level and score, and the tasks that lead to the next level.
class LabelInfo final : public common::FadingController {
 public:
  LabelInfo(LabelGame& game, MainPanels& panels, std::function<void()> close);

  void OpenStats();
  void ExitStats() { fade_out(panels_.StatsPanel, 0.4); }

 private:
  struct TaskRow : engine::Group {
    using Group::Group;

    engine::Text TaskText{this, "TaskText"};
    engine::Image TaskImage{this, "TaskImage"};
  };

  void start() override { update(); }
  void update() override;
  void SetTask(TaskRow& row, const TaskLevel& task);
  void ColorChange();

  LabelGame& game_;
  MainPanels& panels_;
  engine::Text LabelName{this, "LabelName"};
  engine::Text LabelRep{this, "LabelRep"};  // the score line
  engine::Image LabelStar{this, "LabelStar"};
  engine::Image LabelLogo{this, "LabelLogo"};
  engine::Image background1{this, "background1"};
  engine::Image Radial{this, "Radial"};  // the twelve dial segments
  engine::Array<TaskRow> Task{this, "Task", 4};
  engine::Panel CompletedAll{this, "CompletedAll", engine::kHidden};
};

}  // namespace label
