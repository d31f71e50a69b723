#pragma once

#include <string>

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// What the menu and the end of the game have in common: how the company stands, and the ways out.
class GameSummary : public engine::Controller {
 protected:
  GameSummary(std::string layout, CompanyGame& game, const std::string& capital_label, bool& exit);

 private:
  engine::Image logo_{this, "logo"};
  engine::Text nazwa_gry{this, "nazwa_gry"};
  engine::Text money_start{this, "money_start"};
  engine::Text money_actual{this, "money_actual"};
  engine::Text fans{this, "fans"};
  engine::Image skill{this, "skill"};
};

class MenuGame final : public GameSummary {
 public:
  explicit MenuGame(CompanyGame& game);

 private:
  engine::Text wymagania{this, "wymagania"};
};

class EndGame final : public GameSummary {
 public:
  explicit EndGame(CompanyGame& game);

 private:
  engine::Text wydanych{this, "wydanych"};        // games published
  engine::Text sprzedanych{this, "sprzedanych"};  // copies sold
};

}  // namespace company
