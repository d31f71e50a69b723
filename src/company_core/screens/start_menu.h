/*
 * Declares the menu, whose one card serves two cases. The constructor fills it from a save or from
 * a campaign and reveals the button that matches.
 */
#pragma once

#include "company_core/rules/saves.h"
#include "engine/controller.h"

namespace company {

// The first screen of the company game.
class Start_controller final : public engine::Controller {
 public:
  explicit Start_controller(CompanyGame& game);

  engine::Panel kampania_pop{this, "kampania_pop", engine::kHidden};
  engine::Panel free_game{this, "free_game", engine::kHidden};

 private:
  void kampania_set();
  void last_set(const GameSave& save);
  void last_start();

  CompanyGame& game_;
  SaveLoad saves_;

  // One card shows the first campaign or the last saved game.
  engine::Text left_header{this, "left_header"};
  engine::Text company_name{this, "company_name"};
  engine::Image company_logo{this, "company_logo"};
  engine::Text nazwa_gry{this, "nazwa_gry"};
  engine::Text poziom_trudnosci{this, "poziom_trudnosci"};
  engine::Image skill{this, "skill"};
  engine::Text kapital{this, "kapital"};
  // Starts hidden, as a campaign has no round to show; last_set reveals it.
  engine::Text last_game_round{this, "last_game_round", engine::kHidden};
  // The constructor reveals one of these two buttons: this one for a campaign, lastGame for a
  // save.
  engine::Button kampania_start_button{this, "kampania_start_button", engine::kHidden};
  engine::Button lastGame{this, "lastGame", engine::kHidden};

  engine::Text problem_{this, "problem"};
  engine::Panel autorzy{this, "autorzy", engine::kHidden};
};

}  // namespace company
