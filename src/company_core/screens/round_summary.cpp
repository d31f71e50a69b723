/*
 * Plays one month and turns its result into a report. next_round stores the returned summary in
 * month_, and both the finance lines and the cover read from it. The cover pages through the games
 * on sale, shows the next premiere when nothing is on sale, or gives way to a notice when there is
 * neither. Closing the report hides it and sets a request to renew the messages.
 */
#include "company_core/screens/round_summary.h"

#include <fmt/core.h>

namespace company {
namespace {

constexpr auto kCopiesSold = "Sprzedanych egzemplarzy";
constexpr auto kSalesIncome = "Przychody ze sprzedaży";
constexpr auto kProfit = "Zysk";

std::string line(const char* label, const std::string& value) { return fmt::format("{}:      {}", label, value); }

}  // namespace

New_round::New_round(CompanyGame& game) : Controller("RoundSummary"), game_(game) {
  hide();
  bind("exit_new_round_panel", &New_round::exit_new_round_panel);
  bind("click_next_cover", [this] { browse(1); });
  bind("click_back_cover", [this] { browse(-1); });
}

void New_round::next_round() {
  show();
  // Has to come before the setters below, which read month_ or the state as the played month left
  // it.
  month_ = company::next_round(game_);
  date_.set(date_to_view(game_.state.round));
  text_set();
  cover_set();
  research_.set_technology(game_.state);
}

void New_round::exit_new_round_panel() {
  hide();
  game_.requests.Message_Controller.renew = true;
}

std::string New_round::money_line(const char* label, Money value) const {
  return line(label, game_.amount(value, "   "));
}

void New_round::text_set() {
  sold.set(line(kCopiesSold, game_.money_conversion(month_.sold_count)));
  income_from_sold.set(money_line(kSalesIncome, month_.income_from_sold_count));
  salary.set(money_line("Wynagrodzenia", month_.salary_count));
  fixed_costs.set(money_line("Koszty stałe", month_.fixed_cost));
  repayment_loan.set(money_line("Spłata kredytu", month_.repayment_loan_count));
  other_costs.set(money_line("Inne koszty", month_.other_cost));
  income.set(money_line("Suma przychodów", month_.income_from_sold_count));
  costs.set(money_line("Suma kosztów", month_.costs()));
  profit.set(money_line(kProfit, month_.profit()));
}

void New_round::cover_set() {
  const bool on_sale = !month_.games_on_sale.empty();
  const bool any_game = on_sale || month_.next_premiere;
  // The index from the last month could lie past the end of the new list, where at() would throw.
  select_cover = 0;
  cover.set_shown(any_game);
  GameInfo_panel.set_shown(any_game);
  no_games.set_shown(!any_game);
  in_production.set_shown(any_game && !on_sale);
  show_buttons(month_.games_on_sale.size() > 1);

  if (on_sale) {
    cover_publish_games();
  } else if (any_game) {
    // Reached only with next_premiere set, since any_game without a sale comes from it alone.
    cover_games_in_produce();
  }
}

void New_round::show_buttons(bool shown) {
  next.set_shown(shown);
  back.set_shown(shown);
}

void New_round::browse(int step) {
  const int games = static_cast<int>(month_.games_on_sale.size());
  // With no games the remainder below would divide by zero.
  if (games == 0) return;
  // Adding the count keeps the dividend from going negative: with 3 games, back from 0 gives (0 -
  // 1 + 3) % 3 = 2.
  select_cover = (select_cover + step + games) % games;
  cover_publish_games();
}

void New_round::cover_publish_games() {
  const Game& title = *month_.games_on_sale.at(static_cast<std::size_t>(select_cover));
  GameInfo_text.set("SPRZEDAŻ");
  game_sold.set(line(kCopiesSold, game_.money_conversion(title.sold_last)));
  game_income.set(money_line(kSalesIncome, title.sold_last * title.price_to_income()));
  game_profit.set(money_line(kProfit, title.profit_count()));
  show_box(title);
}

void New_round::cover_games_in_produce() {
  const Game& project = *month_.next_premiere;
  GameInfo_text.set("NADCHODZĄCA PREMIERA");
  // The date counts from the current round: round 10 with 3 months left shows the date of round
  // 13.
  game_sold.set(line("Planowana data premiery", date_to_view(game_.state.round + project.time_to_publish)));
  game_income.set(money_line("Koszty produkcji", project.production_costs));
  game_profit.set("");
  show_box(project);
}

void New_round::show_box(const Game& title) {
  cover.set(game_.state, title);
  cover.cover_image_company.set("Loga/2");
}

}  // namespace company
