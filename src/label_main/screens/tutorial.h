#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The talking panel: the first-game tutorial, and the hints on streaming and on the first video.
class TutoManager final : public engine::Controller {
 public:
  TutoManager(LabelGame& game, MainPanels& panels);

  void Next();

 private:
  void start() override;
  void update() override;

  void follow_first_album();
  void serve_hint_requests();
  void jump_to(int new_step, std::string_view text);
  void Next2();
  void Next3();
  void page_hints(int last);
  void enter_step();
  // Arrows count from 1; 0 hides them all.
  void point_at(int arrow);

  LabelGame& game_;
  MainPanels& panels_;
  int step = 0;
  bool OnTopStreamMessage = false;
  bool hints_dropped_ = false;

  engine::Panel TutorialPanel{this, "TutorialPanel", engine::kHidden};
  engine::AnimatedText name{this, "name"};
  engine::Text ShowText{this, "ShowText", engine::kHidden};                      // the welcome title
  engine::Array<engine::Panel> Strzalka{this, "Strzalka", 10, engine::kHidden};  // arrows
};

}  // namespace label
