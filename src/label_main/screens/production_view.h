#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"
#include "label_main/screens/director_skills.h"

namespace label {

// The sales tab's first view: the album, the video and the tour under way, and the buttons that start new ones.
class ProductionView final : public engine::Controller {
 public:
  ProductionView(LabelGame& game, MainPanels& panels);

  void plyty_w_produkcji();  // draws the album and the video
  void TourSetLabels();

 private:
  struct VideoEntry : engine::Group {
    VideoEntry(Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {}

    engine::Text video_name{this, "video_name"};
    engine::Text VideoCompanyName{this, "VideoCompanyName"};
    engine::Slider video_slider{this, "video_slider", kVideoProgress};
  };
  struct TourEntry : engine::Group {
    TourEntry(Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {}

    engine::Text Tour_text{this, "Tour_text"};
    engine::Slider months{this, "months", {0, 9, true}};
  };

  void update() override { Tour.months.set(game_.state.Tour.end); }
  void plyta1_set();
  void draw_album_progress(const Plyta& album);
  void video_set();

  LabelGame& game_;
  // The layout stacks those that are shown, so each moves up to the first free place.
  engine::Panel Plyta1Panel{this, "Plyta1Panel", engine::kHidden};
  VideoEntry Video{this, "Video"};
  TourEntry Tour{this, "Tour"};

  AlbumCover cover_{this, "cover"};
  engine::Text album_name_{this, "album_name"};
  engine::Slider PlytaSlider{this, "PlytaSlider", {0, 6, true}};
  engine::Panel PromotedIcon{this, "PromotedIcon", engine::kHidden};
};

}  // namespace label
