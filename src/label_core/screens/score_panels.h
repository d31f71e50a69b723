/*
 * Declares the score upload and the score breakdown, which work as a pair. The breakdown's send
 * button first marks the upload as its own and then starts it; the upload uses that mark, when its
 * message is closed, to decide who hears of the result.
 */
#pragma once

#include <functional>

#include "engine/controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// Sends the label's score, and shows the answer.
class ScoreUpload final : public engine::Controller {
 public:
  // `write_rank` gets the exit panel's new rank line.
  ScoreUpload(LabelGame& game, std::function<void(const std::string&)> write_rank);

  void ExitPanelExitNewGame();
  // The mark lasts until ScoreMessageOff consumes it.
  void SendScoreFromStats() { OnStatsScore = true; }
  void ScoreMessageOff();

 private:
  void show_reply(const engine::HttpReply& reply);

  LabelGame& game_;
  // Called without a check, so it must hold a function: an empty one would throw when the message
  // is closed.
  std::function<void(const std::string&)> write_rank_;
  bool OnStatsScore = false;
  engine::Panel ScoreMessage{this, "ScoreMessage", engine::kHidden};
  engine::Text ScoreText{this, "ScoreText"};
  engine::Image ScoreLogo{this, "ScoreLogo"};
};

// The label's score, counter by counter.
class StatsController final : public engine::Controller {
 public:
  // The button handlers keep references to `panels` and `upload`, so both must outlive this
  // controller's bindings.
  StatsController(LabelGame& game, MainPanels& panels, ScoreUpload& upload);

  // Redraws the panel.
  void SendScore();

 private:
  void start() override { SendScore(); }
  void update() override;

  LabelGame& game_;
  engine::Text Albums{this, "Albums"};
  engine::Text Videos{this, "Videos"};
  engine::Text Tours{this, "Tours"};
  engine::Text Streams{this, "Streams"};
  engine::Text Achiv{this, "Achiv"};
  engine::Text Auctions{this, "Auctions"};
  engine::Text DynamicGoals{this, "DynamicGoals"};
  engine::Text Score{this, "Score"};
  engine::Text Rank{this, "Rank"};
};

}  // namespace label
