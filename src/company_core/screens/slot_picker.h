/*
 * Declares the save slot picker and the small notice that follows a save. Both end by setting an
 * exit request in the shared game object, which leaves their removal to the host.
 */
#pragma once

#include "company_core/rules/saves.h"
#include "engine/controller.h"

namespace company {

// The three save slots, for saving or for loading as its opener asked.
class zapisz_select final : public engine::Controller {
 public:
  explicit zapisz_select(CompanyGame& game);

  void SAVE(int slot);

 private:
  struct Row : engine::Group {
    using Group::Group;

    engine::Text header{this, "header"};
    engine::Image logo{this, "logo"};
    engine::Text name{this, "name"};
    engine::Text cash{this, "cash"};
    engine::Text round{this, "round"};
    engine::Text data{this, "data"};
  };

  void show_slots();
  void fill(Row& row, const GameSave& save) const;
  void write_slot();
  void exit();

  CompanyGame& game_;
  SaveLoad saves_;
  // Copied from the opening request in the constructor, so a later change of that request does not
  // switch the mode.
  bool load;
  int element = 0;  // the slot chosen

  engine::Text header{this, "header"};
  // One row for each slot, built once; show_slots hides the rows that have nothing to offer.
  engine::Array<Row> rows_{this, "rows", SaveLoad::kSlots};
  engine::Text brak{this, "brak"};
  engine::Text problem_{this, "problem"};
  engine::Panel yesnocom{this, "yesnocom", engine::kHidden};
  engine::Text yesnocom_header{this, "yesnocom_header"};
  engine::Text yesnocom_message{this, "yesnocom_message"};
};

// Confirms a save.
class zapisano_pop final : public engine::Controller {
 public:
  explicit zapisano_pop(CompanyGame& game) : Controller("Saved") {
    bind("exit", [&game] { game.requests.ZapisanoInitialize.exit = true; });
  }
};

}  // namespace company
