#pragma once

#include <array>
#include <filesystem>

#include "label_core/label_game.h"
#include "label_core/records/game_save.h"

namespace label {

inline constexpr int kManualSlots = 3;
inline constexpr int kAutosaveSlot = 3;

// The save file and its four slots. Whatever goes wrong is told to the player through the game's message box.
class SaveLoad2 {
 public:
  explicit SaveLoad2(LabelGame& game) : game_(game) {}

  // Reads the slots. A missing file gives empty ones; so does an unreadable file, which is renamed aside first.
  // False when an unreadable file is still in the way and must not be written over.
  bool Load();
  // Writes all four slots. After a failure the file is as it was.
  bool Save();

  [[nodiscard]] std::filesystem::path path() const;
  [[nodiscard]] bool any_used() const;

  std::array<GameSave2, kManualSlots + 1> savedGames;

 private:
  LabelGame& game_;
};

}  // namespace label
