#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/files.h"
#include "engine/preferences.h"
#include "label_core/label_game.h"
#include "label_core/records/game_save.h"

namespace label {

inline constexpr int kManualSlots = 3;
inline constexpr int kAutosaveSlot = 3;

// The save file and its four slots. Whatever goes wrong is told to the player through the game's message box.
class SaveLoad2 {
 public:
  explicit SaveLoad2(LabelGame& game) : game_(game) {}

  // Takes the file's lock for a change, so that another copy of the game waits its turn from Load() to Save() and
  // cannot write over what this one saves. False, and told, when the other copy holds it too long.
  bool lock();
  // Reads the slots. A missing file gives empty ones; so does an unreadable file, which is renamed aside first, under
  // the file's lock. False when an unreadable file is still in the way and must not be written over. A slot that holds
  // what no game writes is refused alone, and stays in the file as it is.
  bool Load();
  // Writes all four slots. After a failure the file is as it was. Where a refused slot was written over, the file as
  // it was is kept aside first, and the player told where.
  bool Save();
  // Puts a game into a slot for the next Save().
  void put(int slot, GameSave2 record);

  [[nodiscard]] bool refused(int slot) const { return refused_.at(static_cast<std::size_t>(slot)); }
  // Says that the slot cannot be loaded, and which.
  void tell_refused(int slot) const;

  [[nodiscard]] std::filesystem::path path() const;
  [[nodiscard]] bool any_used() const;

  std::array<GameSave2, kManualSlots + 1> savedGames;

 private:
  void tell_failure(std::error_code error) const;

  LabelGame& game_;
  std::optional<engine::FileLock> lock_;
  bool lock_refused_ = false;  // so that it is not waited for twice
  bool had_saves_ = false;     // whether the file last read held a used slot
  std::array<bool, kManualSlots + 1> refused_{};
  std::optional<int> replaces_refused_;  // the refused slot that the next Save() writes over
};

// For the player: why saving failed, and whether the saves on disk are as they were.
std::string save_failure(std::error_code error, bool had_saves);
// For the player: what was wrong with the preferences file.
std::string preferences_trouble(const engine::Preferences::Trouble& trouble);

}  // namespace label
