/*
 * Shows the save slots and either loads or saves the one chosen. The opener sets the
 * SaveLoadSystem request; the next update sees `create` and fills the cards, while `load` stays
 * set and decides what a later tap does. A save closes the panel, and a successful load leaves for
 * the main scene.
 */
#include "label_core/screens/slot_panel.h"

#include <utility>

#include "label_core/rules/saves.h"

namespace label {

SaveLoadSystem::SaveLoadSystem(LabelGame& game, Host host)
    : Controller("SlotPanel"), game_(game), host_(std::move(host)) {
  bind("choose", &SaveLoadSystem::choose);
  bind("load_autosave", &SaveLoadSystem::load_autosave);
  // Taken from the member, since the parameter has been moved from by now.
  bind("close", host_.exit);
}

void SaveLoadSystem::choose(int slot) {
  if (loading()) {
    load(slot);
    return;
  }
  save(game_, slot);
  PanelOFFF();
}

void SaveLoadSystem::load_autosave() {
  // In save mode this does nothing, so the player cannot write to the autosave slot from here.
  if (loading()) load(kAutosaveSlot);
}

void SaveLoadSystem::PanelOFFF() {
  host_.Panel.hide();
  // Optional: the start menu's host leaves it empty, and calling an empty function would throw.
  if (host_.closed) host_.closed();
}

void SaveLoadSystem::update() {
  if (std::exchange(game_.requests.SaveLoadSystem.create, false)) fill();
}

void SaveLoadSystem::fill() {
  heading.set(loading() ? "LOAD GAME" : "SAVE GAME");
  hint.set(loading() ? "Choose the label to return to." : "Choose a slot. A used one is overwritten.");

  // The saves are read anew at each fill, so a slot written since the last opening shows its new
  // contents.
  SaveLoad2 file(game_);
  file.Load();
  for (int slot = 0; slot < kManualSlots; ++slot) {
    fill_card(cards[slot], file.savedGames.at(static_cast<std::size_t>(slot)), file.refused(slot));
  }

  const GameSave2& automatic = file.savedGames[kAutosaveSlot];
  autosave.set_shown(automatic.used());
  autosave.set_interactable(loading());
  autosave.set_caption(file.refused(kAutosaveSlot) ? "Autosave: damaged"
                                                   : "Autosave: " + automatic.state.wytwornia.name +
                                                         " Round: " + std::to_string(automatic.state.tura));
}

void SaveLoadSystem::fill_card(Card& card, const GameSave2& record, bool refused) const {
  // Just one of the three faces shows: an unused slot is free whatever `refused` says, and a used
  // one is either readable or damaged. For the last two cases but the readable one, the texts
  // below are left as they were.
  card.used.set_shown(record.used() && !refused);
  card.free.set_shown(!record.used());
  card.damaged.set_shown(record.used() && refused);
  if (!record.used() || refused) return;

  const Wytwornia& label = record.state.wytwornia;
  card.logo.set("Loga/", label.logo);
  card.star.set("star/", label.level);
  card.name.set(label.name);
  card.round.set("ROUND: " + std::to_string(record.state.tura));
  card.cash.set("CASH: " + game_.numbers.money_conversion(label.cash, common::kSignedShortC));
  card.albums.set("ALBUMS: " +
                  game_.numbers.money_conversion(record.state.PLYTY_MOJE_WYDANE.size(), common::kSignedShortC));
}

void SaveLoadSystem::load(int slot) {
  // The load clears the mode with all other requests; a second tap in the same frame must not turn into a save.
  if (WCZYTAJ(game_, slot)) {
    // Marks the panel as closing while the scene changes. A load that fails closes the panel
    // through PanelOFFF instead, so the host's `closed` runs too.
    host_.Panel.set_closing(true);
    load_scene("MainScene");
  } else {
    PanelOFFF();
  }
}

}  // namespace label
