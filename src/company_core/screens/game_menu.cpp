/*
 * Fills the summary shared by the menu and the end screen once, in the constructor, so later
 * changes to the state do not alter an open summary. Each derived screen passes its own capital
 * label and exit flag, then adds its own texts.
 */
#include "company_core/screens/game_menu.h"

#include <utility>

#include "company_core/screens/game_box.h"

namespace company {

GameSummary::GameSummary(std::string layout, CompanyGame& game, const std::string& capital_label, bool& exit)
    : Controller(std::move(layout)) {
  const GameManager& state = game.state;
  logo_.set(logo_sprite(state.my_company().logo));
  nazwa_gry.set("NAZWA GRY:  " + state.GameType.name);
  money_start.set("KAPITAŁ POCZĄTKOWY:  " + game.amount(state.GameType.money));
  money_actual.set(capital_label + ":  " + game.amount(state.money));
  fans.set("ILOŚĆ FANÓW:  " + game.money_conversion(state.fans));
  // The stored skill is doubled for the sprite: 2 asks for star_sprite(4).
  skill.set(star_sprite(2 * state.GameType.skill));

  bind("NewGame", [this] { load_scene("Start"); });
  bind("exit_mainMenu", [this] { load_scene("Start"); });
  // The flag is captured by reference and must outlive this screen; both callers pass one from
  // game.requests.
  bind("Exit", [&exit] { exit = true; });
}

MenuGame::MenuGame(CompanyGame& game)
    : GameSummary("GameMenu", game, "OBECNY KAPITAŁ", game.requests.MenuInitialize.exit) {
  wymagania.set(game.state.GameType.wymagania_to_text(game.state, game.numbers));
  // Assigns the whole request, so members not named here return to their defaults.
  bind("SaveGame", [&game] { game.requests.ZapiszSelectInitialize = {.create = true, .load = false}; });
  bind("achievements", [&game] { game.requests.achivments_initialize.create = true; });
}

EndGame::EndGame(CompanyGame& game)
    : GameSummary("EndGame", game, "KAPITAŁ KOŃCOWY", game.requests.EndGameInitialize.exit) {
  const GameList& games = game.state.my_company().games;
  wydanych.set("WYDANYCH GIER:  " + std::to_string(games.size()));
  sprzedanych.set("SPRZEDANYCH EGZEMPLARZY:  " + game.money_conversion(total_sold(games)));
}

}  // namespace company
