/*
 * Shows one top list, picked by a market and a period. Open() and the market tabs go through
 * select_market(), which paints the head and hands the remembered period to select_period(). That
 * method picks the list and decides between the table and the notice that replaces it.
 */
#include "albums/screens/chart_screen.h"

#include <array>
#include <utility>

namespace label {
namespace {

struct MarketPage {
  std::string_view unit;
  engine::Color head;
  engine::Color head2;
  // Pointers to members, so the constant table names the lists while their contents are read from
  // the game state at each draw.
  std::array<TopList QV_GameManager::*, 3> charts;  // by Period
};

using State = QV_GameManager;
// In the order of Market, whose values index this array.
constexpr std::array<MarketPage, 3> kPages{{
    {"SOLD",
     {0, 0, 0},
     {255, 0, 0, 193},
     {&State::LastRoundAlbumSold, &State::CurrentYearAlbumSold, &State::LastYearAlbumSold}},
    {"VIEWS",
     {70, 0, 114},
     {0, 0, 0, 111},
     {&State::LastRoundSinglesViews, &State::CurrentYearSinglesViews, &State::LastYearSinglesViews}},
    {"STREAMS",
     {100, 0, 45},
     {0, 24, 79, 173},
     {&State::LastRoundStreamsSold, &State::CurrentYearStreamsSold, &State::LastYearStreamsSold}},
}};

}  // namespace

BoxOfficeController::BoxOfficeController(LabelGame& game, MainPanels& panels) : Controller("ChartScreen"), game_(game) {
  periods[kLastRound].set_caption("LAST ROUND");
  bind("select_market", &BoxOfficeController::select_market);
  bind("select_period", &BoxOfficeController::select_period);
  bind("ExitBoxOffice", [&panels] { panels.menu.ExitBoxOffice(); });
}

void BoxOfficeController::update() {
  if (std::exchange(game_.requests.BoxOfficeController.create, false)) Open();
}

void BoxOfficeController::Open() {
  // Set before select_market(), which draws with it. Round 5 still opens on last year, round 6 on
  // the last round.
  period_ = game_.state.tura < 6 ? kLastYear : kLastRound;
  select_market(kAlbums);
  // For one month the year is complete, and the lists have not turned yet.
  const bool year_is_over = game_.month.oplata == kLastMonthOfYear;
  // The captions alone shift; each tab keeps its list.
  periods[kLastYear].set_caption(year_is_over ? "2 YEARS AGO" : "LAST YEAR");
  periods[kCurrentYear].set_caption(year_is_over ? "LAST YEAR" : "CURRENT YEAR");
}

void BoxOfficeController::select_market(int market) {
  const MarketPage& page = kPages.at(market);
  // Must be stored before select_period(), which finds its list through market_.
  market_ = market;
  HeadTextSold.set(page.unit);
  HeadPanel.set_color(page.head);
  HeadPanel2.set_color(page.head2);
  choose_tab(markets, market, chosen_color(), {144, 144, 144});
  select_period(period_);
}

void BoxOfficeController::select_period(int period) {
  const TopList& ShowList = game_.state.*kPages.at(market_).charts.at(period);
  // A stream list with fewer than kChartPlaces entries gives way to the notice. period_ is left as
  // it was, so the next market opens on the period stored before.
  if (market_ == kStreams && ShowList.size() < kChartPlaces) {
    show_table(false);
    return;
  }
  period_ = period;
  choose_tab(periods, period, chosen_color(), engine::kBlack);
  // The last-round and current-year tables need round 5 or later; last year's is not held back by
  // the round.
  show_table(period == kLastYear || game_.state.tura > 4);
  draw_chart(rows, ShowList);
  scrool.set(1);
}

void BoxOfficeController::show_table(bool available) {
  Lista.set_shown(available);
  NotAvaiable.set_shown(!available);
}

engine::Color BoxOfficeController::chosen_color() const {
  return game_.label().GoldenTime ? engine::kYellow : engine::kRed;
}

}  // namespace label
