/*
 * Declares the panel, whose two ways to collect, by row tap and by fixed button, share the same
 * payout and effects. The panel and the reward effects start hidden; Show and CollectAction bring
 * them up.
 */
#pragma once

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The campaign's achievements, and the rewards of those that are won.
class AchievementsController final : public engine::Controller {
 public:
  AchievementsController(LabelGame& game, MainPanels& panels);

  void Show();
  void Exit();
  // Does nothing unless that achievement is won and not yet collected.
  void Collect(int index);

 private:
  // The given amount decides the kind of reward, unlike in Collect, which takes it from the
  // achievement's points.
  void collect_for(int index, int amount);
  void ONParticles();
  void OFFParticles();
  void show_decorations(bool shown);
  void write_totals();
  void CollectAction(int amount);
  void Payment();
  engine::Routine wait();
  engine::Routine wait2();

  LabelGame& game_;
  MainPanels& panels_;
  engine::Panel panel{this, "Panel", engine::kHidden};
  engine::ListView rows{this, "rows"};
  engine::Scrollbar scrool{this, "scrool"};
  // The constructor sets it up, with kAchievementCount as its maximum.
  engine::Dial won;
  engine::Text score{this, "score"};

  engine::Panel CashPlus{this, "CashPlus", engine::kHidden};
  engine::Text CashPlusText{this, "CashPlusText"};
  engine::Particles ParticleCash{this, "ParticleCash", engine::kHidden};
  engine::Panel ScorePlus{this, "ScorePlus", engine::kHidden};
  engine::Text ScorePlusText{this, "ScorePlusText"};
  engine::Particles ParticleScore{this, "ParticleScore", engine::kHidden};
};

}  // namespace label
