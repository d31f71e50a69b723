#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The way out of a running game: save, send the score, read the help or return to the start menu.
class ExitMenu final : public common::FadingController {
 public:
  ExitMenu(LabelGame& game, MainPanels& panels);

  void ExitPanelOn();
  void ExitPanelSave();
  void ExitSavePanel();
  void finish_saving();
  void write_rank(const std::string& line) { RankScore.set(line); }

 private:
  void Save();
  void allow_saving(bool allowed);

  LabelGame& game_;
  MainPanels& panels_;
  engine::Panel RadialMenu{this, "RadialMenu"};
  engine::Image RadialSave{this, "RadialSave"};  // its twelve dial segments
  engine::Image LogoMenu{this, "LogoMenu"};
  engine::Text score{this, "score"};
  engine::Text RankScore{this, "RankScore"};
  engine::Button zapisz{this, "zapisz"};                                 // save
  engine::Panel zapisz_strzalka_button{this, "zapisz_strzalka_button"};  // the arrow beside it
};

}  // namespace label
