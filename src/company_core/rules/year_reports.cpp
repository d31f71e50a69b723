/*
 * Writes the player's Polish sales and finance reports and posts them as messages.
 * send_year_reports collects the year's releases once, sorts them by sales and passes the whole
 * chart, or the player's part of it, to the writers, which share best_sellers for their ranked
 * lists. It reads the accounts at nth(0), so it must run while the year being reported is still
 * the newest one. advance_five_year_cycle works apart from this: it keeps a counter in the state
 * and posts the longer-term reports when that reaches certain values.
 */
#include "company_core/rules/year_reports.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/sums.h"

namespace company {
namespace {

// An upper limit: a shorter list prints just the games it has.
constexpr std::size_t kGamesListed = 3;

// Some reports name the platforms of the runner-up when it is the only other game.
enum class RunnerUp { kPlain, kWithPlatforms };

// Takes the games in the order given, so the caller must sort them first. An empty list gives an
// empty text.
std::string best_sellers(const CompanyGame& game, const GameList& games, RunnerUp runner_up) {
  std::string text;
  for (std::size_t place = 1; place <= std::min(games.size(), kGamesListed); ++place) {
    const Game& title = *games[place - 1];
    const bool with_platforms = runner_up == RunnerUp::kWithPlatforms && place == 2 && games.size() == 2;
    const std::string platforms = with_platforms ? fmt::format(" ({}) ", title.get_platforms()) : "";
    text += fmt::format("{}.  {}{}  ({})\n\n", place, title.name, platforms, game.money_conversion(title.sold));
  }
  return text;
}

// The player's rank by copies sold in the newest year, counted from 1. If the firms sold 900, 700
// and 500 and the player's is the one with 700, find() stops at index 1 and the result is 2.
int company_find_place(const GameManager& state) {
  auto ranking = state.company.snapshot();
  // Each firm needs at least one year of accounts here, which CreateYear provides.
  sort_descending(ranking, [](const Company& firm) { return firm.Year.nth(0)->sold; });
  return 1 + static_cast<int>(std::ranges::find(ranking, state.id_my_company, &Company::id) - ranking.begin());
}

void year_summary_message(CompanyGame& game, const Year& accounts) {
  GameManager& state = game.state;
  const std::string text = fmt::format(
      "Nasz dział finansowy przygotował dla Ciebie podsumowanie roku {}\n\n"
      "Pozycja firmy biorąc pod uwagę sprzedaż tytułów:  {}  ({})\n\nWydatki: {}\n\nDochód: {}\n\nZysk: {}\n\n",
      state.actual_year, company_find_place(state), game.money_conversion(accounts.sold),
      game.amount(accounts.costs_count()), game.amount(accounts.income_count()), game.amount(accounts.profit_count()));
  state.post({fmt::format("Podsumowanie roku {}", state.actual_year), "cash", text, kFinanceMessage});
}

// Expects at least one game: the plural heading would otherwise stand above an empty list.
void year_summary_message_game(CompanyGame& game, const GameList& own) {
  const int year = game.state.actual_year;
  const char* heading = own.size() == 1 ? "Najlepiej sprzedająca się gra wydana przez Ciebie w roku"
                                        : "Najlepiej sprzedające się gry wydane przez Ciebie w roku";
  const std::string text = fmt::format(
      "Przygotowaliśmy dla Ciebie raport dotyczący sprzedaży naszych pozycji w minionym roku\n\n{} {}\n\n{}", heading,
      year, best_sellers(game, own, RunnerUp::kPlain));
  game.state.post({fmt::format("Wydane gry w roku {}", year), "cash", text, kSalesReportMessage});
}

void year_summary_message_game_boxoofice(CompanyGame& game, const GameList& chart) {
  const int year = game.state.actual_year;
  std::string text =
      "Pracownicy z naszego działu finansowego przygotowali dla Ciebie raport sprzedaży gier w minionym roku\n\n";
  // With no releases the message is still posted, with the introduction alone.
  if (!chart.empty()) {
    const char* heading =
        chart.size() == 1 ? "Najlepiej sprzedająca się gra w roku" : "Najlepiej sprzedające się gry w roku";
    text += fmt::format("{} {}\n\n{}", heading, year, best_sellers(game, chart, RunnerUp::kWithPlatforms));
  }
  game.state.post({fmt::format("Boxoffice {}: Podsumowanie", year), "cash", text, kBoxOfficeMessage});
}

// The headings end in a blank line because a list follows them; the one for no games does not, as
// best_sellers then adds nothing.
const char* recent_games_heading(std::size_t games) {
  switch (games) {
    case 0:
      return "W ostatnich kilku latach nie wydałeś żadnej gry.";
    case 1:
      return "W ostanich kilku latach wydałeś tylko jedną grę.\n\n";
    case 2:
      return "W ostanich kilku latach wydałeś tylko dwie gry.\n\n";
    default:
      return "Najlepiej sprzedające się nasze gry w ostatnich kilku latach:\n\n";
  }
}

// The player's games of the last two years.
void year_summary_message_game_5(CompanyGame& game) {
  const int year = game.state.actual_year;
  // Both bounds are strict, so for 2010 this keeps 2008 and 2009 and leaves out the running year.
  GameList recent = records_if(game.state.games_publish, [year](const Game& title) {
    return title.my_game && title.release_date > year - 3 && title.release_date < year;
  });
  sort_descending(recent, &Game::sold);
  Money profit = 0;
  // Profit and the number of copies cover all the recent games, not just the three that are
  // listed.
  for (const auto& title : recent) profit = common::saturated_sum(profit, title->profit_count());

  const std::string text = fmt::format(
      "Przygotowaliśmy dla Ciebie raport dotyczący sprzedaży naszych pozycji w ostatnich kilku latach.\n\n"
      "Liczba sprzedanych egzemplarzy: {}\n\nZysk: {}\n\n{}{}",
      game.money_conversion(total_sold(recent)), game.amount(profit), recent_games_heading(recent.size()),
      best_sellers(game, recent, RunnerUp::kWithPlatforms));
  game.state.post({"Podsumowanie ostatnich lat działalności wydawniczej", "cash", text, kSalesReportMessage});
}

// The whole game so far.
void year_summary_message_game_6(CompanyGame& game) {
  GameManager& state = game.state;
  std::string text = fmt::format(
      "Przygotowaliśmy dla Ciebie raport dotyczący twoich działań.\n\n"
      "Kapitał początkowy: {}\n\nKapitał obecny: {}\n\nZysk: {}\n\n",
      game.amount(state.money_start), game.amount(state.money), game.amount(state.money - state.money_start));
  // Sorts the state's own list, not a copy, so the new order stays after the report. It puts the
  // best seller at nth(0).
  sort_descending(state.my_games_publish, &Game::sold);
  if (!state.my_games_publish.empty()) {
    const Game& best = *state.my_games_publish.nth(0);
    text += fmt::format("Najlepiej sprzedająca się gra: \n\n1.  {}  ({})", best.name, game.money_conversion(best.sold));
  }
  state.post({"Podsumowanie twojej działalności", "cash", text, kFinanceMessage});
}

}  // namespace

void send_year_reports(CompanyGame& game) {
  GameList chart = game.state.released_in(game.state.actual_year);
  sort_descending(chart, &Game::sold);
  // Copied after the sort; erase_if keeps the order of what remains, so the player's games need no
  // sorting of their own.
  GameList own = chart;
  std::erase_if(own, [](const auto& title) { return !title->my_game; });

  year_summary_message(game, *game.state.year.nth(0));
  // A year without releases of the player's own brings no sales report, but the accounts and the
  // box office are still sent.
  if (!own.empty()) year_summary_message_game(game, own);
  year_summary_message_game_boxoofice(game, chart);
}

// Starting from 1, the third call makes the counter 4 and posts the recent games, and the fifth
// makes it 6 and posts the whole game's summary. The reset to 1, not 0, keeps the next round at
// five calls as well.
void advance_five_year_cycle(CompanyGame& game) {
  int& cycle = game.state.summart_5_years;
  ++cycle;
  if (cycle == 4) year_summary_message_game_5(game);
  if (cycle == 6) {
    year_summary_message_game_6(game);
    cycle = 1;
  }
}

}  // namespace company
