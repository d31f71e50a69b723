#pragma once

#include "common/fading_controller.h"
#include "common/lists.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"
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

// A row for one of the label's albums. The awards list videos, so no list is made of these at present.
class DynamicHeightCell_VideoAwards final : public common::DynamicHeightCell {
 public:
  explicit DynamicHeightCell_VideoAwards(const LabelGame& game) : game_(game) {}

  void draw() override;

 private:
  const LabelGame& game_;
  engine::Text id{this, "id", engine::kHidden};
  engine::Text name{this, "name"};
  engine::Text sold{this, "sold"};
  engine::Image star{this, "star"};
  AlbumCover cover{this, "cover"};
};

}  // namespace label
