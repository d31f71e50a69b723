/*
 * Shows the card of the project named by `temp` and carries out its three actions, each only after
 * a question. Leaving means hiding the card and setting a flag that asks for its removal. What is
 * refreshed afterwards depends on whether the message view is open.
 */
#include "company_products/screens/project_card.h"

#include <fmt/core.h>

#include "company_products/rules/projects.h"

namespace company {

GameInfoPublish::GameInfoPublish(CompanyGame& game)
    : Controller("ProjectCard"), game_(game), project_(game.state.my_games.get(game.state.temp)) {
  bind("click_delete", &GameInfoPublish::click_delete);
  bind("click_publish", &GameInfoPublish::click_publish);
  bind("click_more_time", &GameInfoPublish::click_more_time);
  bind("exit", &GameInfoPublish::exit);
  // The lookup can come back empty, for instance when `temp` holds the id of a project no longer
  // in the table. The card then closes itself before anything reads `project_`.
  if (project_) {
    set_summary_text();
  } else {
    exit();
  }
}

void GameInfoPublish::click_delete() {
  // The card's shared pointer keeps the project alive through the callback, even once it has left
  // the game's tables.
  comunicat_yes_no.ask("Usuń projekt", "Jestes pewien ze chcesz usunać ten projekt?", [this] {
    delete_project(game_.state, *project_);
    leave_after_change();
  });
}

void GameInfoPublish::click_publish() {
  comunicat_yes_no.ask("Wydaj gre", "Koszt wydania gry:  " + game_.amount(publishing_fee(game_.state)), [this] {
    publish_project(game_, project_);
    leave_after_change();
  });
}

void GameInfoPublish::click_more_time() {
  const std::string question =
      "Zespół " + game_.state.my_teams.at(project_->team_id)->name +
      " dostanie dodatkowe 3 miesiące na dokończenie produkcji. \nKoszt przesunięcia premiery: " +
      game_.amount(extra_time_cost(game_.state), "");
  comunicat_yes_no.ask("Dodatkowy czas", question, [this] {
    give_more_time(game_.state, *project_);
    // Extra time leaves the project in production, so only the message view is renewed and no
    // scene is loaded, unlike after publishing or deleting.
    exit();
    if (game_.state.t_view == "Message") game_.requests.Message_Controller.renew = true;
  });
}

// It hides at once, so that no second tap finds its buttons.
void GameInfoPublish::exit() {
  hide();
  game_.requests.GameInfoPublish_Controller.destroy_popup_variable = true;
}

void GameInfoPublish::set_summary_text() {
  const GameManager& state = game_.state;
  const Game& project = *project_;
  cover.set(state, project);
  info_about_game.set(project.name);
  // The eight rows match the eight texts of `summary`, so a new row needs a larger array there
  // too.
  const std::array<std::pair<const char*, std::string>, 8> lines{{
      {"Platformy", project.platform_list()},
      {"Typ gry", games_types(project.type_game)},
      {"Zespól", state.teams.at(project.team_id)->name},
      {"Pozostały czas produkcji", std::to_string(project.time_to_publish) + " m/c"},
      {"Planowana data ukończenia", date_to_view(project.time_to_publish + state.round)},
      {"Koszty produkcji", game_.money_conversion(project.production_costs)},
      {"Wydatki na reklamę", game_.money_conversion(project.marketing_cost)},
      {"Ocena testerów", " " + tester(state, project)},
  }};
  for (int row = 0; const auto& [label, value] : lines) summary[row++].set(fmt::format("{} : {}", label, value));
}

// The message view renews itself in place, while elsewhere the games scene is loaded again so that
// its lists drop the changed project.
void GameInfoPublish::leave_after_change() {
  exit();
  if (game_.state.t_view == "Message") {
    game_.requests.Message_Controller.renew = true;
  } else {
    load_scene("Games");
  }
}

GameInfo::GameInfo(CompanyGame& game) : Controller("ProjectBox") {
  // If the project is not found the cover stays unset, but the exit still works.
  if (const auto project = game.state.my_games.get(game.state.temp)) cover.set(game.state, *project);
  bind("exit", [&game] { game.requests.GameInfo_Controller.destroy_popup_variable = true; });
}

}  // namespace company
