#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "company_core/company_game.h"
#include "engine/preferences.h"
#include "engine/save_file.h"

namespace company {

// One slot: what the picker and the last-game card show, and the encoded game.
struct GameSave {
  std::string data_zapisu;  // when it was saved
  std::string game_name;
  int skill = 0;  // difficulty
  std::string company_name;
  std::string company_logo;
  Money money = 0;
  int round = 0;
  std::string state;

  template <class A>
  void serialize(A& a) {
    a(data_zapisu, game_name, skill, company_name, company_logo, money, round, state);
  }
};

// The company game's save file and its slots. It reads the file when it is made.
class SaveLoad {
 public:
  static constexpr int kSlots = 3;

  explicit SaveLoad(CompanyGame& game);

  const std::vector<GameSave>& savedGames() const { return slots_; }
  // Once it is full, saving overwrites the chosen slot; until then it appends, whichever was chosen.
  bool full() const { return std::ssize(slots_) >= kSlots; }
  // The slot written last, if the file still holds it.
  std::optional<int> last_slot() const;

  // On failure both leave the file, the slot that last_slot() names and the running game as they were. After a save,
  // problem() is empty unless a damaged file was found and set aside on the way, or the slot could not be recorded as
  // the last one.
  [[nodiscard]] bool Save(int chosen_slot);
  [[nodiscard]] bool restore(int slot);  // the caller then loads the scene "Message"

  // For the player, in Polish: what went wrong with reading the file or with the last call. Empty when nothing did.
  const std::string& problem() const { return problem_; }

  std::filesystem::path path() const;

 private:
  // A damaged file is moved aside only under the file's lock, which `stance` says how to come by.
  void Load(engine::LockStance stance);
  bool holds(int slot) const { return slot >= 0 && slot < std::ssize(slots_); }
  bool succeeded(bool success, const char* complaint);
  bool fail(std::string complaint);

  CompanyGame& game_;
  std::vector<GameSave> slots_;
  std::optional<std::uint64_t> slots_checksum_;  // of the file that they were read from or written to
  bool file_in_the_way_ = false;                 // unreadable and not moved aside, so it must not be overwritten
  std::filesystem::path set_aside_as_;           // where the last read moved an unreadable file
  std::string problem_;
};

// For the player, in Polish: what was wrong with the preferences file.
std::string preferences_trouble(const engine::Preferences::Trouble& trouble);

}  // namespace company
