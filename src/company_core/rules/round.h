#pragma once

#include <memory>

#include "company_core/company_game.h"

namespace company {

// What the round-summary panel shows.
struct RoundSummary {
  Count sold_count = 0;
  Money income_from_sold_count = 0;
  Money salary_count = 0;
  Money repayment_loan_count = 0;
  Money fixed_cost = 0;
  Money other_cost = 0;
  GameList games_on_sale;               // the player's, most months left first
  std::shared_ptr<Game> next_premiere;  // the first project in production, if any

  Money costs() const { return repayment_loan_count + fixed_cost + other_cost + salary_count; }
  Money profit() const { return income_from_sold_count - costs(); }
};

// Plays one month and raises the requests for its pop-ups. The caller checks `state.ended()` first.
RoundSummary next_round(CompanyGame& game);

}  // namespace company
