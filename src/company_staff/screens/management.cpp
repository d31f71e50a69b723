/*
 * Holds the management screen with its tabs and the headquarters chooser. start() spawns the tabs
 * and fills `openers_`; from then on pokaz() switches between them, for the player's taps and for
 * the requests that update() picks up.
 */
#include "company_staff/screens/management.h"

#include <utility>

#include "company_staff/rules/finances.h"

namespace company {

Managment::Managment(CompanyGame& game, std::function<void()> close) : Controller("Management"), game_(game) {
  bind("pokaz", &Managment::pokaz);
  bind("siedziba_select", &Managment::siedziba_select);
  bind("close", std::move(close));
}

void Managment::siedziba_select() {
  // The flag is set by move_headquarters, so looking at the cities without moving does not use up
  // the change.
  if (game_.state.siedziba_zmiana) {
    comunnicat_yes_no.tell("Zmiana siedziby", "Zmiana siedziby może nastąpić tylko raz w roku.");
  } else {
    game_.requests.siedziba_initialize.create = true;
  }
}

void Managment::start() {
  const Desk desk{game_, descending, comunnicat_yes_no};
  const auto opener = [](auto tab) { return [tab = tab.get()] { tab->open(); }; };
  bank_ = spawn<Bank>(views[kBank], desk).get();
  // pokaz() picks an opener by tab number, so the entries must stand in the order of the tab
  // constants and be filled in before the first call below.
  openers_ = {opener(spawn<FinanceTab>(views[kFinance], desk)), opener(spawn<sprzedaz>(views[kSales], desk)),
              opener(spawn<StaffTab>(views[kStaff], desk)), [this] { bank_->open(false); },
              opener(spawn<zarzad>(views[kBoard], desk))};
  pokaz(kFinance);
  update();
}

void Managment::update() {
  // Takes and clears all the flags at once, so each request is served once. If several are set,
  // the last one tested below decides the tab.
  const auto requests = std::exchange(game_.requests.Managment, {});
  if (requests.show_credit) {
    pokaz(kBank);
    // pokaz() has just opened the bank with false, so this second call has to come after it.
    bank_->open(true);
  }
  if (requests.show_finance) pokaz(kFinance);
  if (requests.show_sprzedaz) pokaz(kSales);
  if (requests.show_zarzad) pokaz(kBoard);
}

void Managment::pokaz(int tab) {
  for (int each = 0; each < kTabCount; ++each) {
    tabs[each].set_selected(each == tab);
    views[each].set_shown(each == tab);
  }
  // Opens the tab even if it was already selected.
  openers_.at(static_cast<std::size_t>(tab))();
}

siedziba::siedziba(CompanyGame& game) : Controller("Headquarters"), game_(game) {
  bind("next", [this] { set(select + 1); });
  bind("back", [this] { set(select - 1); });
  bind("exit", &siedziba::exit);
  bind("accept", [this] {
    exit();
    move_headquarters(game_.state, select);
  });
  profit.set(
      "Siedziba jest wizytówką twojej organizacji oraz wpływa na wiele obszarów działania, między innymi na jakość "
      "tworzonych gier oraz efektywność pracy zarządu.");
  set(game.state.siedziba_select);
}

void siedziba::set(int position) {
  const Table<Siedziba_class>& cities = game_.state.siedziby;
  // Wraps at both ends: with five cities, -1 becomes 4 and 5 becomes 0. The table must not be
  // empty, or the remainder would divide by zero.
  select = (position + cities.size()) % cities.size();
  const Siedziba_class& city = *cities.nth(select);
  place.set("Miejsce:  " + city.place);
  cost.set("Koszty stałe: " + game_.amount(city.cost));
  star.set(star_sprite(city.star));
  current.set_shown(select == game_.state.siedziba_select);
}

void siedziba::exit() {
  hide();
  game_.requests.siedziba_initialize.exit = true;
}

}  // namespace company
