/*
 * Declares the submission screen, which keeps the album and the chosen award between one command
 * and the next.
 */
#pragma once

#include "albums/rules/awards.h"
#include "albums/screens/tabs.h"
#include "common/fading_controller.h"
#include "label_core/screens/album_cover.h"

namespace label {

// Enters the album QV_GameManager::ID for the year's awards, one at a time.
class AddAwards final : public common::FadingController {
 public:
  AddAwards(LabelGame& game, engine::Panel& container);

  void show_award(int award);
  void add_award();
  void EXIT();

  Tabs tabs{this, "tabs", kAwardCount};
  AlbumCover cover{this, "cover"};
  engine::Image quality{this, "quality"};
  engine::Text sprzedanych{this, "sprzedanych"};  // copies sold
  engine::Panel PromotedIcon{this, "PromotedIcon"};
  engine::Text AwardName{this, "AwardName"};
  engine::Text AwardDesc{this, "AwardDesc"};
  engine::Text INFO{this, "INFO"};
  // Starts hidden and is shown by show_award() when nothing bars the entry; add_award() relies on
  // this state.
  engine::Button button{this, "button", engine::kHidden};

 private:
  void update() override;
  std::string amount(Money value) const;

  LabelGame& game_;
  engine::Panel& container_;
  // A placeholder instead of null, because show_award() dereferences it without a check.
  PlytaPtr album_ = placeholder_album();
  // The award that add_award() submits for.
  Award select = kIndependent;
};

}  // namespace label
