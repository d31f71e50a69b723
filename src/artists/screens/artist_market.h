#pragma once

#include "artists/screens/notice.h"
#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// A pop-up list of free artists, which hands the chosen one to the offer panel.
class FreeArtistList : public engine::Controller {
 public:
  void PANEL_OFF();
  void PANEL_OFF_ACCEPT();

 protected:
  FreeArtistList(LabelGame& game, std::string layout);

  void instiate_Artysci();

  LabelGame& game_;

 private:
  void update() override;

  engine::Panel pop_artist{this, "pop_artist", engine::kHidden};
  engine::ListView instiateA{this, "instiateA"};
  engine::Button accept_{this, "accept"};
};

// The market of performers or of producers: a button for each genre, and that genre's list.
class ArtysciController final : public FreeArtistList {
 public:
  explicit ArtysciController(LabelGame& game);

  void PANEL_ON(int genre);

 private:
  void start() override;

  engine::Text title_{this, "title"};
  Notice InfoPanel{this, "InfoPanel"};
};

// The list of ARTIST_RAP. No control leads to it.
class ProducenciController final : public FreeArtistList {
 public:
  explicit ProducenciController(LabelGame& game) : FreeArtistList(game, {}) {}

  void PANEL_ON();
};

}  // namespace label
