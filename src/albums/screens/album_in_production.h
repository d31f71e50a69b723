#pragma once

#include "albums/rules/preorder.h"
#include "albums/screens/requirement_icons.h"
#include "common/fading_controller.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The album in production, with its pre-orders from the third label level on.
class PlytaInProduction final : public common::FadingController {
 public:
  PlytaInProduction(LabelGame& game, engine::Panel& container);

  void PanelOFF();
  void start_preorder();
  // Buys tier 1 to 3, or nothing for any other number.
  void close_preorder(int i);
  void promote();

  // Launches the promotion game for the album in production.
  Opener PromoteAlbumMethod2;

  AlbumCover cover{this, "cover"};
  engine::Text cover_studio{this, "cover_studio"};
  engine::Panel PromotedIcon{this, "PromotedIcon"};
  engine::Panel PreorderImage{this, "PreorderImage"};
  RequirementIcons requirements{this, "requirements"};
  engine::Slider stan{this, "stan", {0, 6, true}};  // the stage

  engine::Panel Level3{this, "Level3"};
  engine::Text completion{this, "completion"};
  engine::Button PreorderButton{this, "PreorderButton"};
  engine::Text PreOrderSold{this, "PreOrderSold"};
  engine::Dial popluarity{this, "popluarity"};
  engine::Button PromoteButton{this, "PromoteButton"};

  struct Tier : engine::Group {
    using Group::Group;

    engine::Button button{this, "button"};
    engine::Text gain{this, "gain"};
  };
  engine::Panel PreOrderObject{this, "PreOrderObject", engine::kHidden};
  engine::Array<Tier> tiers{this, "tiers", std::ssize(kPreorderTiers)};

 private:
  void update() override;
  void PanelON();
  void draw_preorder(const Plyta& album);
  [[nodiscard]] std::string amount(Money value) const;

  LabelGame& game_;
  engine::Panel& container_;
};

}  // namespace label
