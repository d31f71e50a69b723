/*
 * Mirrors the game state in the panel and passes the player's clicks on. start fills in the
 * company's name and logo, while update reads the changing figures, the cover and the research
 * line from the state again. Clicks call the screens given to the constructor or set request flags
 * in game_, and update answers requests for the management tabs by showing that panel.
 */
#include "company_core/screens/side_panel.h"

#include <fmt/core.h>

namespace company {

Right_panel::Right_panel(CompanyGame& game, engine::Panel& managment_panel, New_round& round_summary,
                         TechnologyPicker& picker)
    : Controller("SidePanel"), game_(game), managment(managment_panel), new_round_panel(round_summary) {
  bind("click_new_round", &Right_panel::click_new_round);
  bind("open_managment", &Right_panel::open_managment);
  bind("game_click", &Right_panel::game_click);
  // The handler keeps a reference, so the picker must outlive this panel.
  bind("click_technology", [&picker] { picker.click_technology(); });
  bind("technology_level_click", [this] { game_.requests.technology_level_initialize.create = true; });
}

void Right_panel::start() {
  company_name.set(game_.state.my_company().name);
  company_logo.set(logo_sprite(game_.state.my_company().logo));
}

void Right_panel::update() {
  const GameManager& state = game_.state;
  cover.set_shown(!state.my_games_publish.empty() && state.newest_game);
  if (cover.shown()) cover.set(state, *state.newest_game);
  show_figures();
  research_.set_technology(state);

  const auto& tab = game_.requests.Managment;
  // The flags are only read here, so a request for one of these tabs brings the panel up, whoever
  // set it.
  if (tab.show_credit || tab.show_finance || tab.show_sprzedaz || tab.show_zarzad) managment.show();
}

void Right_panel::show_figures() {
  const GameManager& state = game_.state;
  round.set("Data:     " + date_to_view(state.round, "     "));
  money.set("STAN KONTA:  " + game_.amount(state.money, "  "));
  level_company_text.set(
      fmt::format("POZIOM FIRMY: {}  ({})", company_level_name(state.company_level), state.company_level));
  fans_company_text.set("ILOŚĆ FANÓW:  " + game_.money_conversion(state.fans));
  costs_company_text.set("KOSZTY STAŁE:  " + game_.amount(state.fixed_cost, "  "));
}

void Right_panel::click_new_round() {
  // An ended game plays no further month; the click raises the end request instead.
  if (game_.state.ended()) {
    game_.requests.EndGameInitialize.create = true;
  } else {
    new_round_panel.next_round();
  }
}

void Right_panel::open_managment() {
  managment.show();
  game_.requests.Managment.show_finance = true;
}

void Right_panel::close_managment() {
  game_.state.t_view = game_.state.t_view_temp;
  // Tests the view just restored, so the assignment above has to run first.
  if (game_.state.t_view == "Employers") game_.requests.Employer_Instiate.reconnect = true;
  managment.hide();
}

void Right_panel::game_click() {
  if (const auto& newest = game_.state.newest_game) open_game_card(game_, newest->id);
}

}  // namespace company
