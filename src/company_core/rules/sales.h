#pragma once

#include "company_core/company_game.h"

namespace company {

struct Takings {
  Count copies = 0;
  Money income = 0;
};

// Books a month's copies to the game and to its company's current year, and returns what they earned.
Money record_sale(GameManager& state, Game& title, Count copies);

// Sells every game on the market for a month and returns the player's share.
Takings games_publish_method(CompanyGame& game);

// Reports the player's games whose sale ended last month, then takes a month off every game still on sale.
void age_published_games(CompanyGame& game);

}  // namespace company
