/*
 * Declares the screen for a single album. It stores no album pointer: the id in the PlytaFinish
 * request is what it remembers, and each use looks the album up again.
 */
#pragma once

#include "albums/screens/promotion_game.h"
#include "albums/screens/quality_rings.h"
#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"

namespace label {

// One of the label's albums in full, with the ways to its promotion and to the awards.
class PlytaFinish final : public common::FadingController {
 public:
  PlytaFinish(LabelGame& game, MainPanels& panels, PromoteAlbum& promotion);

  // Opens the submission panel, or shows a message when the album is refused.
  void AddAwardss();

  AlbumCover cover{this, "cover"};
  engine::Image star{this, "star"};
  engine::Text wykonawca{this, "wykonawca"};      // the artists
  engine::Text sprzedanych{this, "sprzedanych"};  // copies sold
  engine::Text ocena{this, "ocena"};              // the rating
  engine::Text popularity{this, "popularity"};
  engine::Text profit{this, "profit"};
  engine::Text awards{this, "awards"};
  // Hidden once the album has a gold disc.
  engine::Panel ReleaseDate{this, "ReleaseDate"};
  engine::Text release_date{this, "release_date"};
  engine::Panel goldcd{this, "goldcd"};
  engine::Panel platinumcd{this, "platinumcd"};
  engine::Panel diamondcd{this, "diamondcd"};
  engine::Panel PromoteIcon{this, "PromoteIcon"};
  QualityRings rings{this, "rings"};
  // Reads plain "PROMOTE" until an album that has reached kFinishedStage is drawn, then carries
  // the price.
  engine::Text promotecost{this, "promotecost"};
  engine::Button PromoteButton{this, "PromoteButton"};
  engine::Button AddAwardButton{this, "AddAwardButton"};
  // Stays hidden until AddAwardss() fades it in.
  engine::Panel AddAward{this, "AddAward", engine::kHidden};  // hosts the submission

 private:
  void update() override;
  // Takes the album as non-const because it may raise a low popularity; the methods it calls just
  // read.
  void PanelON(Plyta& album);
  void show_sales(const Plyta& album);
  void show_badges(const Plyta& album);
  void offer_actions(const Plyta& album);
  // Null when no album has the requested id; update() and AddAwardss() both test for it.
  PlytaPtr shown_album() const;
  std::string amount(Money value) const;

  LabelGame& game_;
};

}  // namespace label
