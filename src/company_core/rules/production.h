#pragma once

#include "company_core/company_game.h"

namespace company {

// A month of work on the player's projects, with the reports of the testers and teams.
void my_games_method(CompanyGame& game);

}  // namespace company
