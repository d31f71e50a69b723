#pragma once

#include <array>
#include <memory>
#include <string>

#include "company_core/records/types.h"

namespace company {

enum TeamSlot : std::size_t { kProgrammerSlot, kDesignerSlot, kSoundmanSlot, kFirstSpecialistSlot, kTeamSlots = 6 };

// A development team. A copy shares the members but not the slots.
struct Teams {
  int id = 0;
  std::string name = "NAZWA";
  std::string logo;
  // By `TeamSlot`. A vacant slot holds a placeholder named "N/A"; `make_team` fills all six.
  std::array<std::shared_ptr<Employers>, kTeamSlots> members{};
  bool free = true;  // works on no project
  int speed_add = 0;
  int skill_add = 0;

  int umiejetnosci() const;  // summed skill
  int szybkosc() const;      // summed speed
  int umiejetnosci_to_star() const;
  int szybkosc_to_star() const;
  Money koszt() const;           // what a month of its work adds to a project's costs
  Money koszt_zespolow() const;  // monthly upkeep, without salaries
  int games_work() const { return (umiejetnosci() + szybkosc()) / 2; }
  std::string best_employer() const;

  template <class A>
  void serialize(A& a) {
    a(id, name, logo, members, free, speed_add, skill_add);
  }
};

}  // namespace company
