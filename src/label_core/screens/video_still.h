#pragma once

#include "engine/widgets.h"
#include "label_core/records/album.h"
#include "label_core/records/video.h"

namespace label {

// A frame of a music video with its lettering. VideoStill.qml draws it.
struct VideoStill : engine::Group {
  using Group::Group;

  void draw_look(const Video& video) {
    cover_background.set("covers/background/", video.background);
    cover_background.set_color(video.getcolorBackground());
    cover_name.set_font("FONTS/" + video.FontArtistName());
    cover_title.set_font("FONTS/" + video.FontTitle());
  }

  // The title goes without the track's duration.
  void draw(const Video& video) {
    draw_look(video);
    cover_name.set(video.track->Artist_name);
    cover_title.set(video.track->name.substr(0, video.track->name.find('(')));
  }

  engine::Image cover_background{this, "cover_background"};
  engine::Text cover_name{this, "cover_name"};
  engine::Text cover_title{this, "cover_title"};
};

}  // namespace label
