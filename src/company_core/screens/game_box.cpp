/*
 * Turns a game's record into the texts and sprite paths of its box, and a click on a game into a
 * request for its card.
 */
#include "company_core/screens/game_box.h"

namespace company {

std::string logo_sprite(const std::string& logo) { return "Loga/" + logo; }

void open_game_card(CompanyGame& game, int id) {
  // Callers may hold an id for a while, so it is looked up again when the click comes.
  if (!game.state.games_publish.contains(id)) return;
  game.requests.GameInfo_in_brand.id = id;
  game.requests.GameInfo_Controller.create_popup_variable = true;
}

void GameBox::set(const GameManager& state, const Game& title, Mark mark) {
  cover_game_name.set(title.name);
  cover_background_image.set("covers/background/" + title.cover_background);
  pegi.set("pegi/", title.pegi);
  // Needs at least one platform, as front() does.
  set_platform(title.platforms_array.front());

  const auto team = state.teams.get(title.team_id);
  cover_game_team_name.set(team ? team->name : "");
  cover_image_team.set(team ? logo_sprite(team->logo) : "");
  const auto maker = state.company.get(title.company_id);
  cover_company_name.set(maker ? maker->name : "");
  // With kFixedMark only the emblem changes; the company's name is still looked up.
  cover_image_company.set(mark == kFixedMark ? "Loga/2" : maker ? logo_sprite(maker->logo) : "");
}

void GameBox::set_platform(int code) { cover_header.set("covers/headers/" + platform_value_to_string(code)); }

}  // namespace company
