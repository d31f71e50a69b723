/*
 * Declares the controller that owns the goal panel, its help and its rewards, and that spawns the
 * bottom-bar button and the overview card. Both open the same panel through one handler. The
 * panel's summary and the card's summary are drawn from the same goal, so they always change
 * together.
 */
#pragma once

#include <memory>

#include "common/fading_controller.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"
#include "progression/rules/goal_rewards.h"
#include "progression/screens/goal_buttons.h"

namespace label {

// The current goal: its two buttons, its panel with the help, and the reward.
class GoalManager final : public common::FadingController {
 public:
  GoalManager(LabelGame& game, MainPanels& panels);

  void ButtonClick();
  void HelpClick();
  void GetAward();
  void ExitAward();

 private:
  void start() override;
  void update() override;

  void set();
  void set_plyta(const Plyta& album);
  void set_video(const Video& clip);
  void ShowAward(const GoalReward& reward);
  void ShowGoldenTimePlus(int points);
  engine::Routine wait();

  LabelGame& game_;
  MainPanels& panels_;
  // Null until start() spawns them, so set() must not run earlier.
  std::shared_ptr<GoalButton> button_;
  std::shared_ptr<GoalCard> card_;
  // True from the moment an award is shown until the player leaves it, so that each award is
  // scored once.
  bool award_unscored_ = false;

  engine::Panel panel{this, "panel", engine::kHidden};
  GoalSummary ZadaniePanel{this, "ZadaniePanel"};
  engine::Image CelImage{this, "CelImage"};
  // Shown only while the goal is completed.
  engine::Button TakeAwardButton{this, "TakeAwardButton"};

  // Shown only for a goal tied to an album; `video` does the same for a goal tied to a clip.
  AlbumCover plyta{this, "plyta"};
  engine::Panel cover_promote{this, "cover_promote"};
  engine::Panel video{this, "video"};
  engine::Image VideoBackground{this, "VideoBackground"};
  engine::Text VideoArtist{this, "VideoArtist"};
  engine::Text VideoTitle{this, "VideoTitle"};
  engine::Panel VideoPromoted{this, "VideoPromoted"};

  engine::Panel HelpPanel{this, "HelpPanel", engine::kHidden};
  engine::Text HelpText{this, "HelpText"};

  engine::Panel AwardPanel{this, "AwardPanel", engine::kHidden};
  engine::Text AwardHeadText{this, "AwardHeadText"};
  engine::Text AwardText{this, "AwardText"};
  engine::Image AwardImage{this, "AwardImage"};
  engine::Particles ParticleConfetti{this, "ParticleConfetti", engine::kHidden};
  engine::Panel GoldenTimeObj{this, "GoldenTimeObj", engine::kHidden};
  engine::Text GoldenTimeText{this, "GoldenTimeText"};
};

}  // namespace label
