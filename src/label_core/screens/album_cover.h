#pragma once

#include "engine/widgets.h"

namespace label {

struct Plyta;
struct PlytaCreateAward;
struct Wytwornia;

// The cover of an album, for every screen that shows one. Its layout is AlbumCover.qml.
class AlbumCover final : public engine::Group {
 public:
  using Group::Group;

  void draw(const Plyta& album, const Wytwornia& label);
  // A nominee has a look of its own, and neither a label's name nor icons.
  void draw(const PlytaCreateAward& nominee);

  engine::Image cover_background{this, "cover_background"};
  engine::Text cover_name{this, "cover_name"};  // the performer
  engine::Text cover_title{this, "cover_title"};
  engine::Text cover_label{this, "cover_label"};
  engine::Image cover_logo{this, "cover_logo"};
  engine::Image cover_genre{this, "cover_genre"};

 private:
  template <class Look>
  void draw_look(const Look& look);
};

}  // namespace label
