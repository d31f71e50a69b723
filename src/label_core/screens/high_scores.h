/*
 * Declares the controller of the ranking screen, which remembers the chosen campaign, tab and page
 * between clicks. The public methods serve the buttons, and they all load pages through turn_to,
 * except HighscoreOFF, which closes the screen.
 */
#pragma once

#include "common/fading_controller.h"
#include "common/score_protocol.h"
#include "label_core/label_game.h"

namespace label {

// The start menu's ranking pages.
class HighScores final : public common::FadingController {
 public:
  // `Particle_1` is the menu's own effect, which rests meanwhile.
  HighScores(LabelGame& game, engine::Particles& Particle_1);

  void global_results();
  void HighscoreOFF();
  void SelectDecade(int campaign);
  void select_tab(int tab);
  // Needs no check of its own, since turn_to ignores a page out of range.
  void NextHighScore() { turn_to(page_ + 1); }
  void BackHighScore() { turn_to(page_ - 1); }

 private:
  void turn_to(int page);
  void show_reply(const engine::HttpReply& reply);

  LabelGame& game_;
  // Held by reference, so the menu's effect must outlive this object.
  engine::Particles& menu_particles_;
  int DecadeSelected = kBaseCampaign;
  // Survives a change of campaign, so the same tab stays open.
  common::Ranking HighscoreHeaderSelected = common::Ranking::kLabels;
  int page_ = 1;
  // Raised with every request, to tell the latest reply from older ones.
  int newest_request_ = 0;

  engine::Panel highscores{this, "highscores", engine::kHidden};
  engine::Particles Particle_3{this, "Particle_3", engine::kHidden};
  engine::Array<engine::Button> HighscoreDecade{this, "HighscoreDecade", common::kRankedCampaigns};
  engine::Array<engine::Button> tabs{this, "tabs", static_cast<int>(common::kRankings.size())};
  engine::Text DecadeSelectedText{this, "DecadeSelectedText"};
  engine::Image HighscoreImage{this, "HighscoreImage"};
  engine::Text highscore{this, "highscore"};    // the labels' page, and any error
  engine::Text highscore2{this, "highscore2"};  // the other pages
  engine::Text page_number{this, "page_number"};
  engine::Scrollbar scroll{this, "scroll"};
  engine::Button HighscoreBackButton{this, "HighscoreBackButton"};
  engine::Button HighscoreNextButton{this, "HighscoreNextButton"};
};

}  // namespace label
