#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"

namespace label {

// Asks a small label whether to publish its album as it is, or to pay for more time.
class PlytaTracklist final : public engine::Controller {
 public:
  PlytaTracklist(LabelGame& game, engine::Panel& container);

  void PUBLISH();
  void MORE_TIME();

  AlbumCover cover{this, "cover"};
  engine::Text tracklist{this, "tracklist"};
  engine::Text procent_projekt{this, "procent_projekt"};  // completion
  engine::Slider procent_slider{this, "procent_slider", {0, 100, true}};
  engine::Text pop{this, "pop"};  // popularity
  engine::Button more_time{this, "more_time"};

 private:
  void update() override;

  LabelGame& game_;
  engine::Panel& trackilistobject;
  Money cost_ = 0;
};

}  // namespace label
