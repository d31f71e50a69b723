/*
 * Applies loans and headquarters moves to the game state and sums up sales. A loan moves between
 * two tables, `credit` for offers and `my_credit` for debts, and repaying it puts it back among
 * the offers.
 */
#include "company_staff/rules/finances.h"

#include <cmath>

#include "common/sums.h"

namespace company {
namespace {

constexpr int kQualityPerStar = 5;

double exact_interest(const Credit& loan) { return loan.oprocentowanie / 100.0 * static_cast<double>(loan.amount()); }

void count_headquarters(GameManager& state, int sign) {
  state.fixed_cost += sign * state.headquarters().cost;
  state.maks_quality += sign * state.headquarters().star * kQualityPerStar;
}

void message_newo(GameManager& state) {
  state.post({state.my_company().name + " :  Nowa siedziba", "company",
              "Z przyjemnością informujemy, że nasza firma ma nową siedzibę w " + state.headquarters().place + ". " +
                  "Siedziba wpływa na jakość tworzonych gier przez naszą firmę oraz na efektywność naszego działu "
                  "kierowniczego.",
              kBoardMessage});
}

}  // namespace

Money interest_of(const Credit& loan) { return std::llrint(exact_interest(loan)); }

Money count_my_credit(const GameManager& state) {
  Money debt = 0;
  for (const auto& loan : state.my_credit.values()) debt += loan->pozostalo;
  return debt;
}

// Reaching the limit already fails: with levels 2 and 3 it is 480,000, so a debt of 479,999 passes
// and 480,000 does not.
bool within_credit_limit(const GameManager& state) {
  return count_my_credit(state) < Money{80'000} * state.finance_level * state.company_level;
}

// Interest is charged up front: 50,000 at 10 percent adds 50,000 to `money` and sets both debt
// fields to 55,000.
void take_loan(GameManager& state, const std::shared_ptr<Credit>& offer) {
  offer->pozyczono = offer->pozostalo = std::llrint(exact_interest(*offer) + static_cast<double>(offer->amount()));
  offer->time_to_end_repayment = offer->ilosc_rat;
  state.money += offer->amount();
  add(state.my_credit, offer);
  state.credit.remove(offer->id);
}

void repay_loan(GameManager& state, const std::shared_ptr<Credit>& loan) {
  // Must come before the reset below, which would turn the charge into zero.
  state.money -= loan->pozostalo;
  loan->pozyczono = loan->pozostalo = 0;
  loan->time_to_end_repayment = 0;
  add(state.credit, loan);
  state.my_credit.remove(loan->id);
}

void move_headquarters(GameManager& state, int position) {
  if (position == state.siedziba_select) return;
  // The old seat's share comes out before the selection changes. Going from 2 stars to 4 takes 10
  // off maks_quality, then adds 20.
  count_headquarters(state, -1);
  state.siedziba_select = position;
  count_headquarters(state, 1);
  message_newo(state);
  state.siedziba_zmiana = true;
}

SalesTotals totals_of(const Table<Game>& games) {
  SalesTotals totals{.titles = games.size()};
  Count quality = 0;
  for (const auto& title : games.values()) {
    quality += title->quality;
    totals.production_costs = common::saturated_sum(totals.production_costs, title->production_costs);
    totals.marketing_costs = common::saturated_sum(totals.marketing_costs, title->marketing_cost);
    totals.sold = common::saturated_sum(totals.sold, title->sold);
    totals.income = common::saturated_sum(totals.income, title->income);
  }
  // An empty table keeps the average at 0. Qualities 70 and 75 give 72, as the fraction is
  // dropped.
  if (totals.titles > 0) totals.average_quality = static_cast<int>(quality / totals.titles);
  return totals;
}

}  // namespace company
