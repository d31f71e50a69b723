/*
 * Declares the row for one of the label's albums and the controller that holds the list. The row
 * keeps no album of its own, only the game and the number it inherits.
 */
#pragma once

#include "common/lists.h"
#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"

namespace label {

// A row of the label's albums ("moje płyty").
class DynamicHeightCell_Sprzedaz_MOJEPLYTY final : public common::DynamicHeightCell {
 public:
  // The game is not const here, unlike in the genre rows, because tap() writes requests into it.
  explicit DynamicHeightCell_Sprzedaz_MOJEPLYTY(LabelGame& game) : game_(game) {}

  void draw() override;
  void tap() override;

  AlbumCover cover{this, "cover"};
  engine::Text heading{this, "heading"};
  engine::Image star{this, "star"};
  engine::Text sales{this, "sales"};
  engine::Widget background{this, "background"};
  engine::Panel PromotedIcon{this, "PromotedIcon"};
  engine::Panel GoldCd{this, "GoldCd"};
  engine::Panel PlatinumCd{this, "PlatinumCd"};
  engine::Panel DiamondCd{this, "DiamondCd"};

 private:
  LabelGame& game_;
};

// The sales tab's view of the label's albums.
struct OwnAlbums : engine::Controller {
  OwnAlbums() : Controller("OwnAlbums") {}

  engine::ListView list{this, "list"};
};

}  // namespace label
