#pragma once

#include "engine/widgets.h"
#include "label_core/records/artist.h"

namespace label {

// The picture of a performer or a producer.
const char* role_sprite(const Artist& artist);

// Shows a figure out of 100 in the colours of its band.
void draw_skill(engine::Dial& dial, int skill);

// Who an artist is and what they are good at.
struct ArtistProfile : engine::Group {
  using Group::Group;

  void draw(const Artist& artist);

  engine::Text name{this, "name"};
  engine::Text born{this, "born"};
  engine::Text city{this, "city"};
  engine::Text spec_text{this, "spec_text"};
  engine::Image spec{this, "spec"};
  engine::Image star{this, "star"};
  engine::Image role{this, "role"};
  engine::Panel AllStar{this, "AllStar", engine::kHidden};
  engine::Particles AllStarParticle{this, "AllStarParticle", engine::kHidden};
  engine::Dial Popularity{this, "Popularity"};
  engine::Dial Record{this, "Record"};
  engine::Dial Video{this, "Video"};
  engine::Dial Live{this, "Live"};
  engine::Dial Awards{this, "Awards"};
  engine::Dial Speed{this, "Speed"};
};

}  // namespace label
