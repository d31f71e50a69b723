/*
 * Declares the feature hints and the paged help. TutorialManager is driven by flags in the game's
 * requests, which its update collects, while Tutorial keeps just a page number and needs no game.
 */
#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// Explains four features, each when it first matters.
class TutorialManager final : public engine::Controller {
 public:
  explicit TutorialManager(LabelGame& game);

  void ExitPopularity() { PopularityMessage.hide(); }
  void ExitVideoUnlock() { UnlockVideoMessage.hide(); }

 private:
  void update() override;

  LabelGame& game_;
  engine::Panel GoldenTime{this, "GoldenTime", engine::kHidden};
  engine::Panel BoxOffice{this, "BoxOffice", engine::kHidden};
  engine::Panel PopularityMessage{this, "PopularityMessage", engine::kHidden};
  engine::Panel UnlockVideoMessage{this, "UnlockVideoMessage", engine::kHidden};
};

// The paged help.
class Tutorial final : public engine::Controller {
 public:
  Tutorial();

  // Leaves i alone, so the help reopens at the page where it was closed.
  void open() { Panel.show(); }
  // May step past the last page; turn_to brings it back in range.
  void NEXT() { turn_to(i + 1); }
  void BACK() { turn_to(i - 1); }
  void PanelOFF() { Panel.hide(); }

 private:
  void turn_to(int page);
  void check();

  // Counted from zero, while the position text shows i + 1. Change it only through turn_to, or the
  // widgets keep showing the old page.
  int i = 0;
  engine::Panel Panel{this, "Panel", engine::kHidden};
  engine::Text heading{this, "heading"};
  engine::Text text{this, "text"};
  engine::Image picture{this, "picture"};
  engine::Text position{this, "position"};
  engine::Panel ikonki{this, "ikonki"};  // the speciality icons
  engine::Panel star{this, "star"};
  engine::Button back{this, "back"};
  engine::Button next{this, "next"};
};

}  // namespace label
