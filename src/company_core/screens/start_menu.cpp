/*
 * Prepares the campaigns and fills the menu's one card, with the last saved game if there is one
 * and otherwise with the first campaign. The campaigns have to be created first, because the
 * constructor puts the first one's id in the state and the card may read it. The buttons open
 * panels, start the campaign, restore the last save or raise a request for the slot picker.
 */
#include "company_core/screens/start_menu.h"

#include "company_core/rules/new_game.h"
#include "company_core/screens/game_box.h"
#include "company_core/screens/game_setup.h"
#include "company_core/screens/loading_screen.h"

namespace company {

Start_controller::Start_controller(CompanyGame& game) : Controller("StartMenu"), game_(game), saves_(game) {
  bind("autorzy_on", [this] { autorzy.show(); });
  bind("autorzy_off", [this] { autorzy.hide(); });
  bind("kampania_pop_on", [this] { kampania_pop.show(); });
  bind("free_game_on", [this] { free_game.show(); });
  bind("kampania_quick_start", [this] { kampania_start(game_, *this); });
  bind("last_start", &Start_controller::last_start);
  // Assigning the whole request also resets its other fields to their defaults.
  bind("wczytaj_gre", [this] { game_.requests.ZapiszSelectInitialize = {.create = true, .load = true}; });
  bind("exit", [this] { game_.services().device.quit(); });

  CreateKampania(game);
  game.state.temp = game.kampanie.nth_id(0);
  std::string problem = saves_.problem();
  if (const auto trouble = game.preferences().take_trouble()) {
    // A space joins the two texts only when saves_ reported something too, so a lone preferences
    // text has no leading blank.
    problem += (problem.empty() ? "" : " ") + preferences_trouble(*trouble);
  }
  problem_.set(problem);
  if (const auto slot = saves_.last_slot()) {
    last_set(saves_.savedGames().at(static_cast<std::size_t>(*slot)));
  } else {
    kampania_set();
  }
}

void Start_controller::kampania_set() {
  const Kampania& campaign = *game_.kampanie.nth(0);
  left_header.set("KAMPANIA");
  company_name.set(campaign.company_name);
  company_logo.set(logo_sprite(campaign.company_logo));
  nazwa_gry.set("NAZWA GRY:  " + campaign.name);
  poziom_trudnosci.set("POZIOM TRUDNOŚCI: ");
  skill.set(star_sprite(campaign.skill));
  kapital.set("KAPITAŁ:  " + game_.amount(campaign.money));
  kampania_start_button.show();
  kampania_start_button.set_interactable(false);
}

void Start_controller::last_set(const GameSave& save) {
  left_header.set("OSTATNIA GRA");
  company_name.set(save.company_name);
  company_logo.set(logo_sprite(save.company_logo));
  nazwa_gry.set("NAZWA GRY:  " + save.game_name);
  poziom_trudnosci.set("POZIOM TRUDNOŚCI:  ");
  skill.set(star_sprite(save.skill));
  kapital.set("KAPITAŁ:  " + game_.amount(save.money));
  last_game_round.set("DATA:  " + date_to_view(save.round));
  last_game_round.show();
  lastGame.show();
}

void Start_controller::last_start() {
  const auto slot = saves_.last_slot();
  // The slot is looked up again at the click. With none, or after a failed restore, the menu stays
  // and only the problem text is renewed.
  if (slot && saves_.restore(*slot)) spawn<LoadingScreen>(*this);
  problem_.set(saves_.problem());
}

}  // namespace company
