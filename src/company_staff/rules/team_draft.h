#pragma once

#include "company_core/records/game_manager.h"

namespace company {

// A team in the editor. Nothing in the game changes before accept(), so leaving or saving cannot keep half an edit.
class TeamDraft {
 public:
  // A new team, or a copy of a stored one.
  explicit TeamDraft(GameManager& state) : TeamDraft(state, *state.make_team()) {}
  TeamDraft(GameManager& state, Teams stored) : team(std::move(stored)), state_(&state) {}

  static int job_of(std::size_t slot);
  // The slots that research has opened.
  std::size_t open_slots() const;

  // Who could take the slot. If anyone could, the available staff also move to the front of `my_employers`.
  Table<Employers> candidates(std::size_t slot);
  void delete_employer(std::size_t slot);
  void accept();

  Teams team;

 private:
  bool is_available(const Employers& person) const;

  GameManager* state_;
};

}  // namespace company
