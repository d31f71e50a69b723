/*
 * Uploads the label's score and draws its breakdown. An upload opens the message at once and sends
 * the request; the reply arrives later and replaces the waiting text. Closing the message passes
 * the result on: to the breakdown as a redraw request, which StatsController picks up in its
 * update, or else to the exit panel as a new rank line.
 */
#include "label_core/screens/score_panels.h"

#include <utility>

#include "label_core/rules/score_requests.h"

namespace label {

ScoreUpload::ScoreUpload(LabelGame& game, std::function<void(const std::string&)> write_rank)
    : Controller("ScoreUpload"), game_(game), write_rank_(std::move(write_rank)) {
  bind("ScoreMessageOff", &ScoreUpload::ScoreMessageOff);
}

void ScoreUpload::ExitPanelExitNewGame() {
  ScoreMessage.show();
  ScoreLogo.set("Loga/", game_.label().logo);
  ScoreText.set("Score...");
  game_.preferences().set("BESTSCORE", game_.total_score());

  const engine::HttpRequest request = upload_request(game_);
  game_.services().device.log("URL : " + request.path + "DECADE : " + std::to_string(game_.state.decade));
  game_.services().http.send(request, while_alive([this](const engine::HttpReply& reply) { show_reply(reply); }));
}

void ScoreUpload::ScoreMessageOff() {
  ScoreMessage.hide();
  // Reading the flag also clears it, so a later upload from the exit panel gets its rank line
  // again.
  if (std::exchange(OnStatsScore, false)) {
    game_.requests.StatsController.Create = true;
  } else {
    write_rank_("RANK: " + std::to_string(game_.state.RankPlace));
  }
}

void ScoreUpload::show_reply(const engine::HttpReply& reply) {
  game_.services().device.log(reply.error.value_or(reply.text));
  if (reply.error) {
    // A failed request ends here, before take_rank, so no rank is read from its text.
    ScoreText.set(failure_text(reply));
    return;
  }
  const std::string score = game_.numbers.money_conversion(game_.total_score(), common::kShortAAbove1M);
  ScoreText.set("SCORE: " + score + "\n\nRANK: " + shown_rank(reply.text));
  take_rank(game_, reply.text);
}

StatsController::StatsController(LabelGame& game, MainPanels& panels, ScoreUpload& upload)
    : Controller("ScoreBreakdown"), game_(game) {
  bind("ExitStats", [&panels] { panels.menu.ExitStats(); });
  // The flag has to be set before the message can be closed. SendScore redraws at once without
  // waiting for the reply; closing the message asks for a second redraw, by which time the reply
  // may have come in.
  bind("SendScore", [this, &upload] {
    upload.SendScoreFromStats();
    upload.ExitPanelExitNewGame();
    SendScore();
  });
}

void StatsController::SendScore() {
  const Wytwornia& label = game_.label();
  const auto text = [this](int score) { return game_.numbers.money_conversion(score, common::kShortAAbove100k); };
  Albums.set(text(label.ScoreAlbums));
  Videos.set(text(label.ScoreVideos));
  Tours.set(text(label.ScoreTours));
  Streams.set(text(label.ScoreStreams));
  Achiv.set(text(label.ScoreAchiv));
  Auctions.set(text(label.ScoreAuctions));
  DynamicGoals.set(text(label.ScoreDynamicGoals));
  Score.set("SCORE:  " + text(label.total_score()));
  Rank.set(rank_line(game_));
}

void StatsController::update() {
  // The request is cleared as it is read, so several made before one update cost a single redraw.
  if (std::exchange(game_.requests.StatsController.Create, false)) SendScore();
}

}  // namespace label
