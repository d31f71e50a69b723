/*
 * Declares the panel that sums up last year. It opens through the signal in MainPanels or a direct
 * call of summary_last_year_on(), and both ways refill it first.
 */
#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"

namespace label {

// Last year's figures, with their rating and an album.
class YearSummary final : public engine::Controller {
 public:
  // Connects to panels.open_year_summary and keeps no reference to panels afterwards.
  YearSummary(LabelGame& game, MainPanels& panels);

  void summary_last_year_on();

  engine::Panel panel_summary{this, "panel_summary", engine::kHidden};
  engine::Text Summary_AlbumReleased{this, "Summary_AlbumReleased"};
  engine::Text Summary_sales{this, "Summary_sales"};
  engine::Text Summary_income{this, "Summary_income"};
  engine::Text Summary_tax{this, "Summary_tax"};
  engine::Text Summary_rating{this, "Summary_rating"};
  engine::Text Summary_bonus{this, "Summary_bonus"};
  engine::Image Summary_bonus_image{this, "Summary_bonus_image"};
  AlbumCover cover{this, "cover"};
  // Hidden when there was no album; otherwise its picture follows the album's quality.
  engine::Image Summary_Album_star{this, "Summary_Album_star"};
  engine::Text Summary_Album_totalsales{this, "Summary_Album_totalsales"};
  engine::Panel summary_plyta_empty{this, "summary_plyta_empty"};  // stands in for the album

 private:
  // These three fill separate widgets, so their order among themselves doesn't matter.
  void show_rating();
  void show_album();
  void show_figures();

  LabelGame& game_;
};

}  // namespace label
