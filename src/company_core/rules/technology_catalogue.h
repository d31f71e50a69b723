#pragma once

#include "company_core/company_game.h"

namespace company {

// Fills `technology` with every research item.
void CreateTechnology(CompanyGame& game);

}  // namespace company
