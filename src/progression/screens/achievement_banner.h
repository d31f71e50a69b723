/*
 * A hidden banner that polls the game's requests in update, so other code shows it by filling in a
 * request.
 */
#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// Names the achievement that was won last.
class AchievementBanner final : public common::FadingController {
 public:
  explicit AchievementBanner(LabelGame& game) : FadingController("AchievementBanner"), game_(game) {}

 private:
  void update() override;

  // Held by reference, so the game must outlive the banner.
  LabelGame& game_;
  engine::Panel AchivmentUnlock{this, "AchivmentUnlock", engine::kHidden};
  engine::Text AchivmentUnlockText{this, "AchivmentUnlockText"};
  engine::Particles ParticleAchiv{this, "ParticleAchiv", engine::kHidden};
};

}  // namespace label
