#pragma once

#include "company_core/company_game.h"

namespace company {

// Generates the world around the player's company, which must exist already.
void set_free_game(CompanyGame& game);

// Opens the accounts of `actual_year` for the player and for every company.
void CreateYear(GameManager& state);

}  // namespace company
