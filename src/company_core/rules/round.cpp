/*
 * Plays one month by calling the rule modules in a fixed order. The calendar moves first, so the
 * business steps already work with the new round number and, in January, with a fresh year of
 * accounts. run_business then pays, produces, sells and books the month, filling the summary that
 * next_round returns. Checks on achievements, research and campaign goals come last and see the
 * month's results.
 */
#include "company_core/rules/round.h"

#include "common/sums.h"
#include "company_core/rules/achievements.h"
#include "company_core/rules/directors.h"
#include "company_core/rules/festivals.h"
#include "company_core/rules/new_game.h"
#include "company_core/rules/obligations.h"
#include "company_core/rules/production.h"
#include "company_core/rules/research.h"
#include "company_core/rules/rivals.h"
#include "company_core/rules/sales.h"
#include "company_core/rules/world.h"
#include "company_core/rules/year_reports.h"

namespace company {
namespace {

bool is_january(const GameManager& state) { return state.round % kMonthsPerYear == 0; }

// Skips the first year, then holds for rounds 12, 16, 20 and so on.
bool is_festival_month(const GameManager& state) { return state.round >= kMonthsPerYear && state.round % 4 == 0; }

void check_next_year(CompanyGame& game) {
  GameManager& state = game.state;
  ++state.round;
  if (!is_january(state)) return;

  // The reports go out before the year number changes and CreateYear opens new accounts, so they
  // still find the finished year as the newest.
  send_year_reports(game);
  ++state.actual_year;
  CreateGamesCompany(game);
  CreateYear(state);
  state.siedziba_zmiana = false;
}

void book_month(GameManager& state, const RoundSummary& month) {
  Year& accounts = *state.year.nth(0);
  accounts.fixed_costs += month.fixed_cost;
  accounts.income_other += state.other_income;
  accounts.income_from_sales = common::saturated_sum(accounts.income_from_sales, month.income_from_sold_count);
  accounts.other_costs += month.other_cost;
  accounts.repayment_loan += month.repayment_loan_count;
  accounts.salary += month.salary_count;
  // Copied, not added: record_sale already keeps a running total for the year in the company's own
  // accounts.
  accounts.sold = state.my_company().Year.nth(0)->sold;
  // Cleared once booked, so that next month starts from zero. run_business has to copy other_cost
  // into the summary before this, or the panel would show none.
  state.other_cost = 0;
  state.other_income = 0;
}

RoundSummary run_business(CompanyGame& game) {
  GameManager& state = game.state;
  RoundSummary month;
  month.salary_count = salary_count_method(state);
  month.repayment_loan_count = loan_count(state);
  directors_method(game);
  advance_research(state);
  credit_method(game);
  license_method(state);
  games_method(state);
  my_games_method(game);

  const Takings takings = games_publish_method(game);
  state.money = common::saturated_sum(state.money, takings.income);
  month.sold_count = takings.copies;
  month.income_from_sold_count = takings.income;
  month.fixed_cost = state.fixed_cost;
  month.other_cost = state.other_cost;
  book_month(state, month);

  // Ageing follows selling, so a game with one month left still sells in that month.
  age_published_games(game);
  empty_directors(game);
  return month;
}

void choose_featured_games(const GameManager& state, RoundSummary& month) {
  month.games_on_sale =
      records_if(state.my_games_publish, [](const Game& title) { return title.time_to_end_sale > 0; });
  if (!state.my_games.empty()) month.next_premiere = state.my_games.nth(0);
}

}  // namespace

RoundSummary next_round(CompanyGame& game) {
  GameManager& state = game.state;
  NewGamesRound(game);
  // Other batches come only with a new year, so this one supplies the first. It must be tested
  // before check_next_year raises the round.
  if (state.round == 1) CreateGamesCompany(game);
  celebrate_first_game(game);
  check_next_year(game);
  if (is_festival_month(state)) festival_finish(game);
  sort_descending(state.my_games_publish, &Game::time_to_end_sale);

  RoundSummary month = run_business(game);
  choose_featured_games(state, month);

  if (is_january(state)) check_yearly_chart(game);
  achivment_check(game);
  apply_finished_research(game);
  check_campaign_goals(game);
  return month;
}

}  // namespace company
