/*
 * Edits a team as a private copy and writes it to the game in accept(). Until then the staff
 * records keep their old `free` and `team_id`, and the availability test relies on that.
 */
#include "company_staff/rules/team_draft.h"

#include <algorithm>

#include "company_core/records/sorting.h"

namespace company {

// Slots follow the job numbers from kProgrammer on; those past the last job all take a
// kSpecialist.
int TeamDraft::job_of(std::size_t slot) { return std::min<int>(static_cast<int>(slot) + kProgrammer, kSpecialist); }

std::size_t TeamDraft::open_slots() const {
  return std::min<std::size_t>(kFirstSpecialistSlot + static_cast<std::size_t>(state_->unlocked_people), kTeamSlots);
}

Table<Employers> TeamDraft::candidates(std::size_t slot) {
  const auto fits = [&](const Employers& person) { return person.job == job_of(slot) && is_available(person); };
  Table<Employers> found = table_of(records_if(state_->my_employers, fits));
  if (!found.empty())
    sort_descending(state_->my_employers, [this](const Employers& person) { return is_available(person); });
  return found;
}

void TeamDraft::delete_employer(std::size_t slot) {
  auto& member = team.members.at(slot);
  if (state_->my_employers.contains(member->id)) member = state_->make_placeholder();
}

void TeamDraft::accept() {
  for (const auto& person : state_->my_employers.values()) {
    const bool is_member = std::ranges::count(team.members, person) > 0;
    // Leaves other teams alone. If team 7 had A and C and now has A and B, then A and B get 7 and
    // C is set free with 0.
    if (!is_member && person->team_id != team.id) continue;
    person->free = !is_member;
    person->team_id = is_member ? team.id : 0;
  }
  // One copy is shared by the three tables, so a change made through one shows in the others.
  const auto stored = std::make_shared<Teams>(team);
  for (Table<Teams>* table : {&state_->teams, &state_->my_teams, &state_->my_company().Teams}) add(*table, stored);
}

// Someone taken out of the draft still carries this team's id, so the second half of the test lets
// him be seated again before accept().
bool TeamDraft::is_available(const Employers& person) const {
  const bool is_seated = std::ranges::any_of(team.members, [&](const auto& member) { return member.get() == &person; });
  return !is_seated && (person.free || person.team_id == team.id);
}

}  // namespace company
