/*
 * Gives each test of the company game its own player, with shared steps to start a game, play
 * rounds and read back letters and captions.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "driver/player.h"

namespace company {

// The company game on its real screens.
class PlayedCompany : public ::testing::Test {
 protected:
  GameManager& state() { return player.company().state; }

  // "Alfa" on "Normalny", with 1,400,000.
  void start_free_game() {
    player.play(R"play(
      restart company
      tap "WOLNA GRA"
      type name "Alfa"
      tap CreateGame
      await "Kapitał początkowy:"
    )play");
  }

  void close_popups() {
    // Gives up silently after 20 escapes, so a popup that stays open cannot loop forever.
    for (int open = 0; open < 20 && !player.can_tap("click_new_round"); ++open) player.escape();
  }

  // The round button must be within reach at the start; closing popups after each round frees it
  // for the next.
  void play_rounds(int rounds) {
    for (int played = 0; played < rounds; ++played) {
      player.tap("click_new_round");
      close_popups();
    }
  }

  // In the project wizard.
  void go_on(int steps) {
    for (int step = 0; step < steps; ++step) player.tap("click_button_next");
  }

  bool was_told(const std::string& text) {
    return std::ranges::any_of(state().message.values(), [&](const auto& letter) {
      return (letter->name + "\n" + letter->message_text).find(text) != std::string::npos;
    });
  }

  std::string caption_of(const std::string& name) {
    for (const driver::Control& control : player.controls()) {
      // The first control whose name ends this way wins.
      if (control.name.ends_with(name)) return control.caption;
    }
    return "no such control";
  }

  driver::Player player;
};

}  // namespace company
