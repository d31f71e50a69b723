#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// Introduces a campaign that has just been opened.
class CampaignUnlock final : public engine::Controller {
 public:
  CampaignUnlock(engine::Panel& container, std::string_view description);

 private:
  engine::Text CampaingsUnlockText{this, "CampaingsUnlockText"};
};

// Celebrates a new label level.
class LevelUp final : public engine::Controller {
 public:
  LevelUp(LabelGame& game, MainPanels& panels);

  void NewLevelMessageShow();

 private:
  void update() override;
  engine::Routine WaitNewLevel();

  LabelGame& game_;
  MainPanels& panels_;
  engine::Particles ParticleNewLevel{this, "ParticleNewLevel", engine::kHidden};
  engine::Copy<CampaignUnlock> campaign_;
};

}  // namespace label
