#pragma once

#include "label_core/label_game.h"
#include "label_core/rules/save_slots.h"

// Saving and loading the running game. Failures are told through the message box and change nothing else.
namespace label {

// Saves into a slot from 0 to kAutosaveSlot and leaves the others as the file has them.
bool save(LabelGame& game, int slot);
// Replaces the running game by the one in the slot. False for an empty slot.
bool WCZYTAJ(LabelGame& game, int slot);

// Sets up the preferences and the save file of a first start. True when there may be a game to load.
bool prepare_saves(LabelGame& game);
// Empties all four slots and forgets the best score. Unlocked campaigns stay unlocked.
bool delete_saves(LabelGame& game);

}  // namespace label
