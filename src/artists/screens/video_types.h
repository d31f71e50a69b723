/*
 * Declares the panel for one video type; a single slider serves as both the progress bar and the
 * timer of an improvement.
 */
#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// One video type, and the timed improvement that adds a star to it.
class VideoTypePanel final : public common::FadingController {
 public:
  VideoTypePanel(LabelGame& game, MainPanels& panels);

  void VideoTypePanelInfo(int id);
  void VideoTypePanelInfoOFF() { fade_out(VideoTypeObject, 0.4); }
  void improve_video();
  // One boost is worth eight ordinary ticks of 0.5.
  void Booster() { improve_slider_procent.add(4); }

 private:
  void set_videopanel();
  void Slider_Dodaj_Improve();
  // Gives a reference that can be changed even from a const method, because the type lives in the
  // game and not in the panel; a number outside the list throws.
  VideoType& selected() const { return game_.state.VideoTypesList.at(static_cast<std::size_t>(videotype_select)); }

  LabelGame& game_;
  MainPanels& panels_;
  // Counts from 0, while the picture files count from 1.
  int videotype_select = 0;

  engine::Panel VideoTypeObject{this, "VideoTypeObject", engine::kHidden};
  engine::Image picture{this, "picture"};
  engine::Text name{this, "name"};
  engine::Text description{this, "description"};
  engine::Image star{this, "star"};
  engine::Slider progress{this, "progress", {0, 100, true}};
  engine::Button improve{this, "improve"};
  engine::Panel ImprovePanel{this, "ImprovePanel", engine::kHidden};
  engine::Text VideoName{this, "VideoName"};
  // Starts at 0 for each improvement; the improvement is finished once the value is above 97.
  engine::Slider improve_slider_procent{this, "improve_slider_procent", {0, 100}};
};

}  // namespace label
