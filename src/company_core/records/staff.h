#pragma once

#include <string>

#include "company_core/records/types.h"

namespace company {

enum Job : int { kNoJob, kProgrammer, kDesigner, kSoundman, kSpecialist, kDirector };
enum DirectorSpeciality : int {
  kMarketResearch = 15,
  kCustomerService,
  kFinance,
  kManagement,
  kMarketing,
  kNewTechnologies
};

// The speciality's name and picture; both are empty for the placeholder of a vacant slot.
std::string spec(const Employers& person);
std::string sprite_specjalnosc(const Employers& person);

}  // namespace company
