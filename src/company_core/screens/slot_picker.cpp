/*
 * Lists the saved games in a fixed set of rows, and saves to or restores from the row the player
 * taps. Loading hides the free rows, while saving offers them. A save with the slots full waits
 * for the overwrite question, whose yes runs the same write_slot as a direct save. After each
 * attempt the text of saves_.problem() is put on the screen.
 */
#include "company_core/screens/slot_picker.h"

#include "company_core/screens/game_box.h"
#include "company_core/screens/loading_screen.h"

namespace company {

zapisz_select::zapisz_select(CompanyGame& game)
    : Controller("SlotPicker"), game_(game), saves_(game), load(game.requests.ZapiszSelectInitialize.load) {
  bind("SAVE", &zapisz_select::SAVE);
  bind("exit", &zapisz_select::exit);
  bind("yesnocom_yes", &zapisz_select::write_slot);
  bind("yesnocom_exit", [this] { yesnocom.hide(); });

  header.set(load ? "WCZYTAJ GRĘ" : "ZAPISZ GRĘ");
  brak.set("Brak zapisanych gier");
  yesnocom_header.set("Nadpisanie gry");
  yesnocom_message.set("Gra zostanie nadpisana");
  show_slots();
}

void zapisz_select::show_slots() {
  const auto& saved = saves_.savedGames();
  std::size_t slot = 0;
  for (Row& row : rows_) {
    const bool used = slot < saved.size();
    row.set_shown(used || !load);
    if (used) {
      fill(row, saved[slot]);
    } else {
      row.header.set("WOLNY SLOT");
      row.name.set("ZAPISZ GRĘ");
      row.logo.set("technology/no_icon");
    }
    ++slot;
  }
  brak.set_shown(load && saved.empty());
  problem_.set(saves_.problem());
}

void zapisz_select::fill(Row& row, const GameSave& save) const {
  row.header.set(save.game_name);
  row.name.set(save.company_name);
  row.logo.set(logo_sprite(save.company_logo));
  row.cash.set(game_.amount(save.money));
  row.round.set(date_to_view(save.round));
  row.data.set(save.data_zapisu);
}

void zapisz_select::SAVE(int slot) {
  // Kept in a field because the yes handler of the overwrite question gets no slot number.
  element = slot;
  if (load) {
    // A failed restore leaves the picker open, with the problem shown.
    if (saves_.restore(slot)) spawn<LoadingScreen>(*this);
    problem_.set(saves_.problem());
  } else if (saves_.full()) {
    yesnocom.show();
  } else {
    write_slot();
  }
}

void zapisz_select::write_slot() {
  yesnocom.hide();
  const bool saved = saves_.Save(element);
  // Only a save with no problem reported closes the picker; otherwise it stays, so that the player
  // can read the text.
  if (saved && saves_.problem().empty()) {
    exit();
    game_.requests.ZapisanoInitialize.create = true;
  } else if (saved) {
    show_slots();  // which says what was found on the way, beside the slot just written
  }
  problem_.set(saves_.problem());
}

// Hiding at once keeps a second tap from saving again before the host acts.
void zapisz_select::exit() {
  hide();
  game_.requests.ZapiszSelectInitialize.exit = true;
}

}  // namespace company
