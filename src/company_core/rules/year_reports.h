#pragma once

#include "company_core/company_game.h"

namespace company {

// The accounts, the player's releases and the box office of `actual_year`, sent just before the year turns.
void send_year_reports(CompanyGame& game);

// Counts a year of the five-year cycle, whose third and fifth years each bring a longer-term report.
void advance_five_year_cycle(CompanyGame& game);

}  // namespace company
