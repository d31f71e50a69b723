#pragma once

#include <string>
#include <vector>

#include "common/game_context.h"
#include "label_core/records/game_state.h"
#include "label_core/requests.h"

namespace label {

// One running label game. A new game or a load replaces the whole value, so nothing leaks from the game before;
// the members stay where they are, but whatever they point to or contain is new.
struct LabelGame : common::GameContext {
  explicit LabelGame(engine::Services& services) : GameContext(services) {}

  QV_GameManager state;
  MonthLedger month;
  ReleaseQueue release;
  std::vector<PlytaCreateAward> nominees;  // of the album awards
  std::vector<int> AlbumsIDStreams;        // the albums on the label's platform, newest first
  std::vector<Achievements> AchievementsList;
  Auctions auctions;
  int select_id = 0;  // the artist row tapped last
  Requests requests;

  [[nodiscard]] Wytwornia& label() { return state.wytwornia; }
  [[nodiscard]] const Wytwornia& label() const { return state.wytwornia; }
  [[nodiscard]] int total_score() const { return label().total_score(); }
  int next_id() { return state.id_next++; }

  // Opens the message box.
  void show_message(std::string text);
  // Opens the cash pop-up.
  void cash_changed() { requests.CashInfo.create = true; }
  // Adds a message to the month's inbox.
  void post(std::string header, std::string text);
};

}  // namespace label
