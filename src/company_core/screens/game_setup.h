#pragma once

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// Starts campaign `temp`, if it is unlocked, behind a loading screen over `screen`.
void kampania_start(CompanyGame& game, engine::Controller& screen);

// The list of campaigns and the card of the chosen one. Closing it hides its host.
class kampania final : public engine::Controller {
 public:
  kampania(CompanyGame& game, engine::Panel& host);

 private:
  void start() override;
  void update() override;

  CompanyGame& game_;
  engine::ListView campaigns_{this, "campaigns"};
  engine::Text company_name{this, "company_name"};
  engine::Image company_logo{this, "company_logo"};
  engine::Text nazwa_gry{this, "nazwa_gry"};
  engine::Text poziom_trudnosci{this, "poziom_trudnosci"};
  engine::Image skill{this, "skill"};
  engine::Text kapital{this, "kapital"};
  engine::Text company_level{this, "company_level"};
  engine::Text wymagania{this, "wymagania"};
  engine::Button kampania_start_button{this, "kampania_start_button"};
};

// Founds a company of the player's own design. Closing it hides its host.
class free_game_controller final : public engine::Controller {
 public:
  free_game_controller(CompanyGame& game, engine::Panel& host);

 private:
  void step_logo(int step);
  void step_skill(int step);
  void CreateGame();

  CompanyGame& game_;
  int logo_select = 1;
  int skill_select = 2;

  engine::InputField name{this, "name"};
  engine::Image logo{this, "logo"};
  engine::Text skill_text{this, "skill_text"};
  engine::Text kapital{this, "kapital"};
};

}  // namespace company
