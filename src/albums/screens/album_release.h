#pragma once

#include <functional>

#include "albums/rules/release.h"
#include "albums/screens/quality_rings.h"
#include "common/fading_controller.h"
#include "label_core/screens/album_cover.h"

namespace label {

// The release result: it counts up to the album's rating and first sales while the month stands still.
class PlytaFinishCompilation final : public common::FadingController {
 public:
  PlytaFinishCompilation(LabelGame& game, engine::Panel& container, std::function<void()> resume_month);

  // Acts once, and only after the reveal.
  void Panel_PlytaCompilation_OFF();
  void PlytaCompilationSoldMessageShow();

  engine::Panel Background{this, "Background"};
  engine::Panel Background2{this, "Background2"};
  AlbumCover cover{this, "cover"};
  engine::Panel PromotedIcon{this, "PromotedIcon"};
  engine::Text Budget{this, "Budget"};
  engine::Text wykonawca{this, "wykonawca"};
  engine::Image wykonawca_star{this, "wykonawca_star"};
  engine::Text producent{this, "producent"};
  engine::Image producent_star{this, "producent_star"};
  engine::Text studio{this, "studio"};
  engine::Image studio_star{this, "studio_star"};
  engine::Image StudioGenre{this, "StudioGenre"};

  engine::Text ocena{this, "ocena"};  // the rating
  engine::Image star{this, "star"};
  QualityRings rings{this, "rings"};
  engine::Text SoldText{this, "SoldText"};
  engine::Slider slider_procent{this, "slider_procent", {0, 100}};
  engine::Button DOL{this, "DOL", engine::kHidden};  // the close button

  engine::Panel PlytaCompilationSoldMessage{this, "PlytaCompilationSoldMessage", engine::kHidden};
  engine::Text PlytaCompilationSold{this, "PlytaCompilationSold"};
  engine::Panel ConcertVideoMessage{this, "ConcertVideoMessage", engine::kHidden};
  engine::Array<engine::Particles> Particles{this, "Particles", 15};
  engine::Array<engine::Particles> CashParticle{this, "CashParticle", 4};
  engine::Particles ParticleConffetii{this, "ParticleConffetii", engine::kHidden};

 private:
  void update() override;
  void PanelON();
  void draw_credits();
  void SetStudio();
  void SetParticle();
  void start_count();
  void Licz2();  // one step of the count ("licz")
  void reveal();
  void hide_effects_later();
  [[nodiscard]] std::string amount(Count value) const;

  LabelGame& game_;
  engine::Panel& container_;
  std::function<void()> resume_month_;
  PlytaPtr album_;  // unset once the panel is closed
  ReleaseFigures figures_;
  float progress_ = 0;  // its rounding errors decide the step that ends the count
  int licznik = 0;      // the stars shown
  Count SoldCount = 0;
};

}  // namespace label
