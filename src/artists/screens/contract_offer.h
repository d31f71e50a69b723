#pragma once

#include "artists/screens/artist_profile.h"
#include "artists/screens/notice.h"
#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// The offer of a first or a new contract. It is always active, and shows its own panel.
class ArtysciSignArtistController final : public common::FadingController {
 public:
  explicit ArtysciSignArtistController(LabelGame& game);

  void plus();
  void minus();
  void OFF();
  void OFF_ACCEPT();

  engine::Panel panel{this, "panel", engine::kHidden};
  engine::Slider procent_slider{this, "procent_slider", {0, 10'000, true}};  // the offer
  engine::Text art_want_text{this, "art_want_text"};
  engine::Text procent{this, "procent"};
  engine::Text HappyText{this, "HappyText"};

 private:
  void update() override;
  void wypelnij();  // fills the panel
  void slider_change();
  void Happy(int percent);
  [[nodiscard]] std::string dollars(Money amount) const;

  LabelGame& game_;
  ArtistPtr artist_;
  int ilosc = 1;           // albums on the contract
  Money arrtist_want = 1;  // the asked fee
  int happy = 0;

  ArtistProfile profile_{this, "profile"};
  engine::Text album1{this, "album1"};
  engine::Text album2{this, "album2"};
  engine::Text ilosc_plyt{this, "ilosc_plyt"};
  engine::Slider happiness_{this, "happiness", {0, 100, true}};
  Notice InfoPanel{this, "InfoPanel"};
};

}  // namespace label
