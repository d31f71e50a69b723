/*
 * Takes a project from production to release, or prolongs or drops it. `publish_project` hands the
 * game over to the tables of released games and uses `delete_project` to free the team, as
 * dropping a project does. Fees pass through `charge`, which keeps the cash and the cost records
 * in step.
 */
#include "company_products/rules/projects.h"

#include <fmt/core.h>

#include "engine/strings.h"

namespace company {
namespace {

constexpr int kExtraMonths = 3;
constexpr int kTestingMonths = 4;

// Chance favours small companies and weighs on large ones. Levels 3 to 7 get 0 and draw no random
// number.
int quality_swing(CompanyGame& game) {
  if (game.state.company_level <= 2) return game.random().between(-10, 44);
  if (game.state.company_level >= 8) return game.random().between(-30, 19);
  return 0;
}

// Books one cost in three places: the cash, the company's other costs and the costs of the project
// itself.
void charge(GameManager& state, Game& project, Money cost) {
  state.money -= cost;
  state.other_cost += cost;
  project.production_costs += cost;
}

// A genre at the highest level gains nothing more, and no message is posted.
void new_skill_typegame(GameManager& state, const Game& title) {
  int& experience = state.typeGame.at(static_cast<std::size_t>(title.type_game));
  if (experience >= kMaxLevel) return;
  ++experience;
  const std::string genre = games_types(title.type_game);
  state.post({genre + ": Nowy poziom", "projektant",
              "Gratulacje! Wydanie gry " + title.name + " (" + engine::to_lower(genre) +
                  ")  zwiększyło doświadczenie naszej firmy w wydawaniu gier z tego gatunku.\n\n",
              kGenreLevelMessage, title.id});
}

void game_public_message(CompanyGame& game, const Game& title) {
  const std::string text = fmt::format(
      "Gratulacje! Twoja gra została właśnie wydana. Na sprzedaż wpływ ma wiele czynników, między innymi ilość "
      "platform, jakość reklamy, marka, poziom firmy oraz uwarunkowania rynkowe.\n\n"
      "Tytuł:  {}\n\nPlatformy:  {}\n\nJakość:  {}\n\nKoszt produkcji:  {}\n\n",
      title.name, title.get_platforms(), title.quality_to_rating(), game.amount(title.production_costs));
  game.state.post({title.name + ": Trafia do sprzedaży!", "game", text, kSalesMessage, title.id});
}

}  // namespace

Money publishing_fee(const GameManager& state) { return Money{50'000} * state.company_level; }

Money extra_time_cost(const GameManager& state) { return Money{70'000} * state.company_level; }

// The shared pointer keeps the game alive while `delete_project` takes it out of `my_games`; the
// release tables have it by then.
void publish_project(CompanyGame& game, const std::shared_ptr<Game>& project) {
  GameManager& state = game.state;
  project->set_potential_sold(state);
  state.newest_game = project;
  state.release(project);
  add(state.my_games_publish, project);
  delete_project(state, *project);
  // Raised on each release until the first achievement is finished, and left alone afterwards.
  if (!state.achivments.front().finish) state.first_game = true;

  new_skill_typegame(state, *project);
  // The fee and the quality swing come before the message, which quotes both the production costs
  // and the rating. At level 3 the fee adds 150'000 to those costs.
  charge(state, *project, publishing_fee(state));
  project->quality += quality_swing(game);
  game_public_message(game, *project);
}

// `add_time2` takes over the old value of `add_time`. The first extension therefore sets only
// `add_time`, and the second sets both.
void give_more_time(GameManager& state, Game& project) {
  project.time_to_publish += kExtraMonths;
  project.add_time2 = std::exchange(project.add_time, true);
  ++project.rtm_version;
  charge(state, project, extra_time_cost(state));
  state.post({project.name + " : Dodatkowy czas na produkcję", "game",
              "Zespoł " + state.my_teams.at(project.team_id)->name +
                  " dostał dodatkowy czas na dokończenie produkcji.\n\nBędziesz na biężąco informowany o kolejnych "
                  "wersjach testowych wydawanych przez zespół.",
              kProductionMessage, project.id, project.team_id});
}

// Nothing is paid back. After the removal the record lives on only while another owner holds it,
// so read what you need from `project` first.
void delete_project(GameManager& state, const Game& project) {
  state.teams.at(project.team_id)->free = true;
  state.my_games.remove(project.id);
}

// Ratings start when four months or fewer are left. The error is added to a copy, so the project's
// real quality does not change, and it is the same for all projects while `state.random` stands.
std::string tester(const GameManager& state, const Game& project) {
  if (project.time_to_publish > kTestingMonths) return "Za wcześnie na testy";
  return quality_to_rating2(project.quality + state.random);
}

// The price has to be in place before the sales potential is worked out again.
void change_price(const GameManager& state, Game& title, int index) {
  title.price = Game::price_normal_to_price(index);
  title.set_potential_sold(state);
}

}  // namespace company
