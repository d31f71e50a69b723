#pragma once

#include "company_core/company_game.h"

namespace company {

// E3, Gamescom and BAFTA, held in turn.
inline constexpr int kFestivalsHeld = 3;
// Each holding gives an award in every category of its festival.
inline constexpr int kAwardsPerHolding = 6;

// Holds the festival whose turn it is, for the games of last year, and asks the viewer to show it.
// Without any such game the festival is skipped.
void festival_finish(CompanyGame& game);

}  // namespace company
