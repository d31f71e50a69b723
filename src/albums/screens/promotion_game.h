#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The promotion game: for ten seconds the player keeps a sinking slider in a window, to raise the album's popularity.
class PromoteAlbum final : public common::FadingController {
 public:
  static constexpr int kHitsForBonus = 11;

  PromoteAlbum(LabelGame& game, MainPanels& panels);

  // Launch it for the album on the released-album screen, and for the one in production.
  void PromoteAlbumMethod() { launch(game_.requests.PlytaFinish.id); }
  void PromoteAlbumMethod2() { launch(game_.state.plyta->id); }

  // The two push controls.
  void add1();
  void add2();

  AlbumCover cover{this, "cover"};
  engine::Text tracklist{this, "tracklist"};
  engine::Text cytat{this, "cytat"};  // the quote
  engine::Panel PromotedIcon{this, "PromotedIcon"};

  engine::Slider Slider1{this, "Slider1", {0, 100, true}};            // progress
  engine::Slider Slider2{this, "Slider2", {0, 100, true}};            // the left aim; it only lights its lamp
  engine::Slider Slider1right{this, "Slider1right", {0, 100, true}};  // the aim that counts
  engine::Slider BonusSlider{this, "BonusSlider", {0, kHitsForBonus, true}};
  engine::Widget check1{this, "check1"};
  engine::Widget check2{this, "check2"};

  engine::Text promote{this, "promote"};  // the live popularity
  engine::Text popularityplyta{this, "popularityplyta"};
  engine::Text PopularityCost{this, "PopularityCost"};

  engine::Particles PromoteParticle{this, "PromoteParticle", engine::kHidden};
  engine::Particles BonusParticles{this, "BonusParticles", engine::kHidden};
  engine::Panel ShowNewBonus{this, "ShowNewBonus", engine::kHidden};
  engine::Text ShowNewBonusText{this, "ShowNewBonusText"};

 private:
  void update() override;
  void launch(int album_id);
  void PanelON();
  void PanelON_Tutorial();
  bool prepare(int aim);
  void Licz2();  // one tick ("licz": count)
  void drift();
  void fade_away();
  void finish();
  void grant_bonus();
  engine::Routine showtextBONUS();
  void hide_bonus();
  void show_standing();

  LabelGame& game_;
  MainPanels& panels_;
  PlytaPtr album_;
  float quality = 0;  // the popularity, unrounded
  int licz = 0;       // hits since the last bonus
};

}  // namespace label
