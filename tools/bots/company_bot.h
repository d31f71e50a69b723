#pragma once

#include "company_core/records/calendar.h"
#include "driver/player.h"

namespace bots {

// January 2050, after which no month can be played.
inline constexpr int kLastCompanyRound = (company::kFinalYear - company::kFirstYear) * company::kMonthsPerYear;

// Runs a game company through the real controls, and stops in the inbox of `until_round`; from the last round on, at
// the final summary. On the start scene it first founds a company. It remembers nothing and decides from the game's
// state alone, so it can take up any running or loaded game. Throws driver::PlayError when it is stuck.
void play_company(driver::Player& player, int until_round);

}  // namespace bots
