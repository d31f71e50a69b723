/*
 * Declares the video cards and their controller. No update() is overridden here, so the cards
 * change when draw() is called and not by themselves.
 */
#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

struct VideoCard : engine::Group {
  // Written out, where ChartRow simply inherits its constructors, so that each card starts hidden
  // until it has been filled.
  VideoCard(Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {}

  engine::Image background{this, "background"};
  engine::Text artist{this, "artist"};
  engine::Text title{this, "title"};
  engine::Text heading{this, "heading"};
  engine::Text views{this, "views"};
  engine::Panel PromotedIcon{this, "PromotedIcon"};
};

// The sales tab's view of the label's twelve newest music videos.
class OwnVideos final : public engine::Controller {
 public:
  explicit OwnVideos(LabelGame& game);

  void draw();
  void open_video(int index);

  engine::Array<VideoCard> cards{this, "cards", 12};
  engine::Scrollbar VideoScrool{this, "VideoScrool"};

 private:
  void VideoOFF();
  void draw_card(int index, const Video& video);
  std::string views_text(int index, const Video& video) const;

  LabelGame& game_;
};

}  // namespace label
