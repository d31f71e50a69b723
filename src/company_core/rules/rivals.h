#pragma once

#include "company_core/company_game.h"

namespace company {

// A new world's rival companies, and the games that the strongest of them already have on sale.
void CreateCompany(CompanyGame& game);
void publish_starting_games(CompanyGame& game);

// New rival projects: one every month, and a batch for all rivals every year.
void NewGamesRound(CompanyGame& game);
void CreateGamesCompany(CompanyGame& game);

// A month of rival production; finished games go on sale.
void games_method(GameManager& state);

}  // namespace company
