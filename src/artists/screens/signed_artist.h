#pragma once

#include "artists/screens/artist_profile.h"
#include "artists/screens/notice.h"
#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// A signed artist's details, without any action: all that the album wizard shows of a candidate.
// It fills itself for the artist QV_GameManager::ID when Requests::PodpisaniController asks.
class SignedArtistCard : public engine::Controller {
 public:
  explicit SignedArtistCard(LabelGame& game, std::string layout = "SignedArtistCard");

 protected:
  LabelGame& game_;
  ArtistPtr artist_;
  ArtistProfile profile_{this, "profile"};

 private:
  void update() override;
  void wypelnij();  // fills the card

  engine::Text sold_{this, "sold"};
  engine::Text albums_left_{this, "albums_left"};
};

// The same as a dialog, in which the artist can be signed anew or released.
class PodpisaniController final : public SignedArtistCard {
 public:
  PodpisaniController(LabelGame& game, engine::Panel& container);

  void new_contract();
  void zwolnij();  // releases the artist
  void Exit();

 private:
  engine::Panel& container_;
  Notice PanelInfo{this, "PanelInfo"};
};

}  // namespace label
