#pragma once

#include <string>

#include "company_core/company_game.h"

namespace company {

struct FreeGameSetup {
  std::string company_name;
  int logo = 1;
  int difficulty = 2;
};

// Rebuilds `kampanie`, unlocking the campaigns that the player has earned.
void CreateKampania(CompanyGame& game);

// Both replace the running game, pending requests included, with a new one whose world is already generated.
// The caller loads the scene "Message".
void start_campaign(CompanyGame& game, const Kampania& campaign);
void start_free_game(CompanyGame& game, const FreeGameSetup& setup);

Money starting_capital(int difficulty);

// Unlocks the second campaign once the goals of the running one are all reached.
void check_campaign_goals(CompanyGame& game);

}  // namespace company
