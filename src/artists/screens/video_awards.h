#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_core/screens/video_still.h"

namespace label {

// The yearly video awards. They are drawn up whenever the month driver shows their container.
class VideoAwards final : public common::FadingController {
 public:
  VideoAwards(LabelGame& game, MainPanels& panels);

  void VideoAwardsOFF();

 private:
  void update() override;
  void SetVideoAwards();
  void draw_winner(const PlytaSprzedaz& winner);

  LabelGame& game_;
  MainPanels& panels_;
  bool drawn_ = false;
  MarketList nominees_;  // the rows outlast the game's own list, which closing empties

  engine::Panel backdrop{this, "backdrop"};
  engine::Particles ParticleVideoAwards{this, "ParticleVideoAwards"};
  VideoStill cover{this, "cover"};
  engine::Text artist{this, "artist"};
  engine::Text title{this, "title"};
  engine::Text views{this, "views"};
  engine::Image star{this, "star"};
  engine::ListView list{this, "list"};
};

}  // namespace label
