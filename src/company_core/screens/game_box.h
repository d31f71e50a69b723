#pragma once

#include <string>

#include "company_core/company_game.h"
#include "engine/widgets.h"

namespace company {

std::string logo_sprite(const std::string& logo);

// Asks for the card of a published game. A game that has left the market with its brand has none.
void open_game_card(CompanyGame& game, int id);

// A game's box, which GameBox.qml draws: cover art, platform band, title, age rating and the makers' marks.
class GameBox final : public engine::Group {
 public:
  using Group::Group;

  // Lists of the player's own games print one fixed emblem in place of the maker's logo.
  enum Mark : bool { kMakersMark, kFixedMark };

  // The band names the game's first platform.
  void set(const GameManager& state, const Game& title, Mark mark = kMakersMark);
  void set_platform(int code);

  engine::Image cover_background_image{this, "cover_background_image"};
  engine::Image cover_header{this, "cover_header"};
  engine::Image pegi{this, "pegi"};
  engine::Image cover_image_company{this, "cover_image_company"};
  engine::Image cover_image_team{this, "cover_image_team"};
  engine::Text cover_game_name{this, "cover_game_name"};
  engine::Text cover_game_team_name{this, "cover_game_team_name"};
  engine::Text cover_company_name{this, "cover_company_name"};
};

}  // namespace company
