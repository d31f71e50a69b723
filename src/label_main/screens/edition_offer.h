#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// Offers the edition without adverts in every fifteenth month since the main screen opened, where a store is set.
class EditionOffer final : public engine::Controller {
 public:
  explicit EditionOffer(LabelGame& game);

  void count_month();
  void premium_go();

  engine::Panel premium{this, "premium", engine::kHidden};
  engine::Button store_link{this, "store_link"};

 private:
  engine::Services& services_;
  int premium_licz = 0;  // months counted
};

}  // namespace label
