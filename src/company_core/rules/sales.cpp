/*
 * Sells the games on the market month by month and tells the player how theirs did. For each title
 * games_publish_method draws a number of copies, and record_sale books them to the game and its
 * company. Only the player's titles add to the returned takings, win fans and send a message.
 * age_published_games is meant to run after the sale; it shortens the remaining time and uses
 * games_temp2 to hold ended titles until the next call.
 */
#include "company_core/rules/sales.h"

#include <fmt/core.h>

#include "common/sums.h"
#include "company_core/rules/brand_progress.h"

namespace company {
namespace {

constexpr Count kFreshReleaseCopies = 100;  // a game that has sold fewer still counts towards its brand
constexpr Count kMassFollowing = 10'000'000;

std::string sales_figures(const CompanyGame& game, Count copies, Money income, Money profit) {
  return fmt::format("Sprzedanych egzemplarzy: {}\n\nDochód: {}\n\nZysk: {}\n\n", game.money_conversion(copies),
                     game.amount(income), game.amount(profit));
}

void sold_message(CompanyGame& game, const Game& title, Money income) {
  // next_round has already raised the round, so one less names the month just played.
  const std::string month = date_to_view(game.state.round - 1);
  const std::string text = fmt::format("Wyniki sprzedaży: {} - {}\n\n{}", title.name, month,
                                       sales_figures(game, title.sold_last, income, title.profit_count()));
  game.state.post({title.name + ":  Sprzedaż  -  " + month, "game", text, kSalesMessage, title.id});
}

void end_sold_message(CompanyGame& game, const Game& title) {
  std::string text = title.name + ":  Oficjalne podsumowanie wyników sprzedaży \n\n" +
                     sales_figures(game, title.sold, title.income, title.profit_count());
  if (!title.awards.empty()) text += fmt::format("Ilość zdobytych nagród: {}", title.awards.size());
  game.state.post({title.name + ":   Podsumowanie sprzedaży", "game", text, kSalesMessage, title.id});
}

// Copies grow with the square of the potential, less two random shares. With potential 100, demand
// 4 and loss 5, 40,000 are interested, 10,000 and 8,000 drop out and 22,000 buy. Demand is at
// least 2 and loss at least 3, so the shares never exceed the whole.
Count draw_copies(engine::Random& random, Count potential) {
  const Count demand = random.below(2, 8);
  const Count loss = random.below(3, 12);
  const Count interested = demand * potential * potential;
  return interested - interested / demand - interested / loss;
}

void win_fans(GameManager& state, Count copies) {
  const Count copies_per_fan = state.fans > kMassFollowing ? 20 : 50;
  // The inner division rounds down first: 1,049 copies at 50 per fan make 20, times a fans_level
  // of 3 gives 60. Fewer than 50 copies win nobody at that rate.
  state.fans = common::saturated_sum(state.fans, state.fans_level * (copies / copies_per_fan));
}

}  // namespace

Money record_sale(GameManager& state, Game& title, Count copies) {
  const Money income = copies * title.price_to_income();
  title.sold = common::saturated_sum(title.sold, copies);
  title.sold_last = copies;
  title.income = common::saturated_sum(title.income, income);

  // Position 0 is the current year, so the company must be in the table and have its accounts
  // opened.
  Year& accounts = *state.company.at(title.company_id)->Year.nth(0);
  accounts.sold = common::saturated_sum(accounts.sold, copies);
  accounts.income_from_sales = common::saturated_sum(accounts.income_from_sales, income);
  return income;
}

Takings games_publish_method(CompanyGame& game) {
  GameManager& state = game.state;
  Takings takings;
  for (const auto& title : state.games_publish.values()) {
    if (title->time_to_end_sale <= 0) continue;
    // Tested before record_sale adds this month's copies, so a new title advances its brand in its
    // first month, and again only while its total stays below the limit.
    if (title->my_game && title->sold < kFreshReleaseCopies) {
      if (const auto brand = state.brand_of(*title)) advance_brand(state, *brand, title->quality);
    }
    const Count copies = draw_copies(game.random(), title->potential_sold);
    const Money income = record_sale(state, *title, copies);
    if (!title->my_game) continue;

    takings.copies = common::saturated_sum(takings.copies, copies);
    takings.income = common::saturated_sum(takings.income, income);
    win_fans(state, copies);
    sold_message(game, *title, income);
  }
  return takings;
}

void age_published_games(CompanyGame& game) {
  GameManager& state = game.state;
  // Reports and clears last month's endings before the loop adds new ones; the other way round, a
  // title would be reported in the month it ends.
  for (const auto& title : state.games_temp2) end_sold_message(game, *title);
  state.games_temp2.clear();

  for (const auto& title : state.games_publish.values()) {
    // Ended titles stay in the table, so this check keeps the counter from going below zero and
    // each ending from being queued twice.
    if (title->time_to_end_sale <= 0) continue;
    --title->time_to_end_sale;
    title->potential_change_new_round();
    if (title->time_to_end_sale == 0 && title->my_game) state.games_temp2.push_back(title);
  }
}

}  // namespace company
