/*
 * Declares the panel that describes the video in production; its texts are written on opening,
 * while the progress bar is set by a separate call.
 */
#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_main/screens/director_skills.h"

namespace label {

// Describes the music video in production.
class VideoProductionInfo final : public common::FadingController {
 public:
  explicit VideoProductionInfo(const LabelGame& game);

  void VideoProdShow();
  // Reads through VideoProduction, so there must be a video in production. It doesn't need the
  // panel to be open.
  void draw_progress() { videoprogress3.set(game_.state.VideoProduction->progress); }

 private:
  const LabelGame& game_;
  engine::Panel VideoProdInfoPanel{this, "VideoProdInfoPanel", engine::kHidden};
  engine::Text VideoProd_type{this, "VideoProd_type"};
  engine::Text VideoProd_name{this, "VideoProd_name"};
  engine::Text VideoProd_title{this, "VideoProd_title"};
  engine::Image picture_{this, "picture"};
  DirectorSkills skills_{this, "skills"};
  engine::Slider videoprogress3{this, "videoprogress3", kVideoProgress};
};

}  // namespace label
