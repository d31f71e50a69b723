#pragma once

#include "common/sums.h"
#include "company_core/records/game_manager.h"

namespace company {

Money interest_of(const Credit& loan);

Money count_my_credit(const GameManager& state);
// Only the debt so far counts, not the loan to come.
bool within_credit_limit(const GameManager& state);
void take_loan(GameManager& state, const std::shared_ptr<Credit>& offer);
void repay_loan(GameManager& state, const std::shared_ptr<Credit>& loan);

// `position` is one in `siedziby`. Staying put costs nothing and does not use up the year's move.
void move_headquarters(GameManager& state, int position);

struct SalesTotals {
  int titles = 0;
  int average_quality = 0;
  Money production_costs = 0;
  Money marketing_costs = 0;
  Count sold = 0;
  Money income = 0;

  Money profit() const {
    return common::saturated_difference(common::saturated_difference(income, production_costs), marketing_costs);
  }
};

SalesTotals totals_of(const Table<Game>& games);

}  // namespace company
