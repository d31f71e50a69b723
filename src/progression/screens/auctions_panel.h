/*
 * Declares the auction panel's three pages and the state they share. Opening and leaving act on
 * AuctionsPanel, which belongs to MainPanels and is opened through its signal. Pierwsze is the
 * starting page and the other two begin hidden. ArtistSelect and GenreSelected carry the choices
 * from open_form to the final creation.
 */
#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The first tab ("pierwsze") offers a collector's item, the second an own star, whose form is the third page.
class AuctionsController final : public common::FadingController {
 public:
  AuctionsController(LabelGame& game, MainPanels& panels);

 private:
  void Show();
  void ExitAuctionsPanel() { fade_out(panels_.AuctionsPanel, 0.3); }
  void SetPierwszeFromDrugie();
  void SetDrugie();
  void switch_tab(engine::Panel& from, engine::Panel& to);
  void SetPierwsze();
  void SetButton1();
  void SetButton2();
  void allow_leaving(bool allowed);

  void SetPierwszeInside(const AuctionClass& item);
  void BuyAuction();
  engine::Routine wait3();

  void open_form(bool performer);
  void SetTrzecie() { PanelTrzecie.show(); }
  void select_genre(int genre);
  void CreateArtistGoExit();

  LabelGame& game_;
  MainPanels& panels_;
  // Bound from panels_, so it must be declared after it: members are initialized in the order of
  // declaration.
  engine::Particles& ParticlesConffeti1 = panels_.ParticleConffettiAward;
  // Set while one page fades into the other; Show and both tab handlers return early on it.
  bool switching_tab_ = false;
  bool ArtistSelect = true;  // a performer, not a producer
  // Stays between kRap and kMetal, and open_form sets it back to kRap.
  int GenreSelected = kRap;

  engine::Button B1{this, "B1"};
  engine::Button B2{this, "B2"};
  engine::Image Button1{this, "Button1"};
  engine::Image Button2{this, "Button2"};
  engine::Button ExitButton{this, "ExitButton"};

  engine::Panel Pierwsze{this, "Pierwsze"};
  engine::Text Blocker{this, "Blocker", engine::kHidden};
  engine::Text NameText{this, "NameText"};
  engine::Text ArtistText{this, "ArtistText"};
  engine::Text DescText{this, "DescText"};
  engine::Text ToendText{this, "ToendText"};
  engine::Text ScoreText{this, "ScoreText"};
  engine::Text PriceText{this, "PriceText"};
  engine::Slider ToEndSlider{this, "ToEndSlider"};

  engine::Panel Drugie{this, "Drugie", engine::kHidden};
  engine::Panel PanelTrzecie{this, "PanelTrzecie", engine::kHidden};
  engine::InputField ArtistNameInput{this, "ArtistNameInput"};
  engine::Image ArtistLogo{this, "ArtistLogo"};
  engine::Image Genre{this, "Genre"};
  engine::Text genre_name{this, "genre_name"};
};

}  // namespace label
