#pragma once

#include "artists/screens/artist_profile.h"
#include "label_core/records/album.h"

namespace label {

// The three part qualities of a released album. Its layout is QualityRings.qml.
struct QualityRings : engine::Group {
  using Group::Group;

  void draw(const Plyta& album) {
    draw_skill(Record, album.RecordQuality);
    draw_skill(Video, album.VideoQuality);
    draw_skill(Live, album.LiveQuality);
  }

  engine::Dial Record{this, "Record"};
  engine::Dial Video{this, "Video"};
  engine::Dial Live{this, "Live"};
};

}  // namespace label
