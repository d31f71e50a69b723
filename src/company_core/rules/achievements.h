#pragma once

#include "company_core/company_game.h"

namespace company {

// Each unlocks what the player has earned and asks the pop-up to show the last of it.
void celebrate_first_game(CompanyGame& game);
void check_yearly_chart(CompanyGame& game);  // right after a year turn
void achivment_check(CompanyGame& game);     // sales, fans and festivals

}  // namespace company
