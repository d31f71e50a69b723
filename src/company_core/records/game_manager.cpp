/*
 * Builds records that need values from the current state, and moves finished games to the market.
 * Lists hold shared pointers, so a released game is one object seen from several lists, and a
 * change through one shows in the others.
 */
#include "company_core/records/game_manager.h"

#include <utility>

namespace company {

std::shared_ptr<Teams> GameManager::make_team(std::string name, std::string logo) {
  Teams team{.name = std::move(name), .logo = std::move(logo)};
  // Each slot gets its own placeholder, and these take their ids before the team does.
  for (auto& member : team.members) member = make_placeholder();
  return create(std::move(team));
}

std::shared_ptr<Game> GameManager::make_project(Game choices) {
  // These assignments override whatever the caller put in the same fields.
  choices.my_game = true;
  choices.company_id = id_my_company;
  choices.round_start = round;
  // Holds a provisional year until `release` writes the real one.
  choices.release_date = kFirstYear;
  choices.time_to_end_sale = time_to_end_sold;
  return create(std::move(choices));
}

void GameManager::post(Message new_message) {
  new_message.time = round;
  add(message, create(std::move(new_message)));
}

void GameManager::release(const std::shared_ptr<Game>& game) {
  game->release_date = actual_year;
  add(games_publish, game);
  company.at(game->company_id)->games.push_back(game);

  const auto brand = brand_of(*game);
  // A game without a brand is still on the market and in its company's list.
  if (!brand) return;
  brand->titles.push_back(game);
  if (const auto licence = license.get(brand->license_id)) licence->titles.push_back(game);
}

GameList GameManager::released_in(int calendar_year) const {
  return records_if(games_publish, [calendar_year](const Game& game) { return game.release_date == calendar_year; });
}

Company& GameManager::my_company() const { return *company.at(id_my_company); }

// Selected by position, not by id.
Siedziba_class& GameManager::headquarters() const { return *siedziby.nth(siedziba_select); }

std::shared_ptr<Brand> GameManager::brand_of(const Game& game) const {
  const auto owner = company.get(game.company_id);
  return owner ? owner->Brand.get(game.brand_id) : nullptr;
}

}  // namespace company
