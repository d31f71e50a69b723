/*
 * Shows how the company fares against its rivals: a yearly chart of games, a yearly ranking of
 * companies and a card for one company. In the chart and the ranking, choosing a year in the
 * YearPicker calls back into games_to_instiate, which collects and sorts that year's records and
 * then rebuilds the list. A tap on a row leaves ids in the `temp` fields and raises a request for
 * the next popup.
 */
#include "company_staff/screens/competitors.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "company_core/screens/sort_bar.h"
#include "company_products/rules/brands.h"
#include "company_products/screens/game_rows.h"
#include "company_products/screens/licenses.h"

namespace company {
namespace {

// Rows count from 0 and places from 1, so row 0 shows "1.".
std::string place_of(int row) { return std::to_string(row + 1) + "."; }

// Accounts are stored newest first: if the current year is 2003, then 2003 is entry 0 and 2001 is
// entry 2. The firm must have an account that far back, as the result is dereferenced unchecked.
const Year& account_of(const GameManager& state, const Company& firm, int year) {
  return *firm.Year.nth(state.actual_year - year);
}

// Extends the brand chart's row with a place and a marker for the player's own games. The base
// class fills the shared columns first.
class DynamicHeightCell_games_in_boxoffice final : public DynamicHeightCell_games_in_brand_best {
 public:
  using DynamicHeightCell_games_in_brand_best::DynamicHeightCell_games_in_brand_best;

 private:
  void fill(const Game& title) override {
    DynamicHeightCell_games_in_brand_best::fill(title);
    pozycja.set(place_of(rowNumber));
    my_game.set_shown(title.my_game);
  }

  engine::Text pozycja{this, "pozycja"};  // place
  engine::Panel my_game{this, "my_game"};
};

class DynamicHeightCell_company final : public RecordCell<Company> {
 public:
  // The picker is kept by reference, so a row filled later shows the year chosen at that moment.
  DynamicHeightCell_company(CompanyGame& game, const Table<Company>& table, const YearPicker& years)
      : RecordCell(game, table), years_(years) {
    bind_show_popup();
  }

 private:
  void fill(const Company& firm) override {
    const Year& account = account_of(game_.state, firm, years_.year());
    my_company.set_shown(firm.my_company);
    pozycja.set(place_of(rowNumber));
    m_rowNumberText.set(firm.name);
    logo.set(logo_sprite(firm.logo));
    skill_text.set(game_.money_conversion(account.sold));
    income.set(game_.money_conversion(account.income_count()));
    wartosc.set(std::to_string(firm.count_games_in_year(years_.year())));
  }

  void click(Company& firm) override {
    // popup_company_info_internal reads this id in its constructor to find its company.
    game_.state.temp = firm.id;
    game_.requests.company_info_controller.create = true;
  }

  const YearPicker& years_;
  engine::Panel my_company{this, "my_company"};
  engine::Text pozycja{this, "pozycja"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Image logo{this, "logo"};
  engine::Text skill_text{this, "skill_text"};  // copies sold
  engine::Text income{this, "income"};
  engine::Text wartosc{this, "wartosc"};  // games released
};

class DynamicHeightCell_brand_list_in_company final : public RecordCell<Brand> {
 public:
  DynamicHeightCell_brand_list_in_company(CompanyGame& game, const Company& owner)
      : RecordCell(game, owner.Brand), owner_(owner) {}

 private:
  void fill(const Brand& brand) override {
    pozycja.set(place_of(rowNumber));
    m_rowNumberText.set(brand.name);
    quality.set(star_sprite(brand.quality));
    // Counts the owner's games that carry this brand's id, on each fill, so no separate tally has
    // to be kept.
    skill_text.set(std::to_string(std::ranges::count(owner_.games, brand.id, &Game::brand_id)));
  }

  void click(Brand& brand) override {
    // A brand is found through its owner, so two ids are handed over: the company in `temp` and
    // the brand in `temp5`.
    game_.state.temp = owner_.id;
    game_.state.temp5 = brand.id;
    game_.requests.Brand_controller_initialize.create = true;
  }

  const Company& owner_;
  engine::Text pozycja{this, "pozycja"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Image quality{this, "quality"};
  engine::Text skill_text{this, "skill_text"};  // games released
};

}  // namespace

// on_change is stored but must not be called here. Both controllers declare their `list` after the
// picker, so a callback at this point would reach a list that is not yet constructed. They call
// choose() in their own constructor body instead.
YearPicker::YearPicker(Group* owner, std::string name, const GameManager& state, std::function<void()> on_change)
    : Group(owner, std::move(name)), state_(state), on_change_(std::move(on_change)) {
  bind("next_year", &YearPicker::next_year);
  bind("back_year", &YearPicker::back_year);
}

// The year has to be set before the callback, which reads it through year().
void YearPicker::choose(int year) {
  year_ = year;
  select_year.set(std::to_string(year));
  on_change_();
}

boxoffice_internal_controller::boxoffice_internal_controller(CompanyGame& game) : Controller("BoxOffice"), game_(game) {
  bind("exit", [&game] { game.requests.boxoffice_controller.exit = true; });
  bind_sort(*this, "sort", descending, [this](int column) {
    // Income is a column of this chart alone; the other columns go to the shared game_sort.
    column == kGameIncome ? descending.sort(&Game::income, games_) : game_sort(descending, column, games_);
    show_sorted<DynamicHeightCell_games_in_boxoffice>(list, kSalesRowHeight, game_, games_);
  });
  // Makes the first fill of the list through the picker's callback.
  years.choose(game.state.actual_year);
  // The exchange clears the request, so the step back happens once and the next opening starts at
  // the current year again. The step wraps: from kFirstYear it leads to the current year.
  if (std::exchange(game.requests.boxoffice_internal_controller.back_year1, false)) years.back_year();
}

void boxoffice_internal_controller::games_to_instiate() {
  GameList sold = game_.state.released_in(years.year());
  // A game released in the year but without a sale gets no place in the chart.
  std::erase_if(sold, [](const auto& title) { return title->sold <= 0; });
  sort_descending(sold, &Game::sold);
  games_ = table_of(sold);
  instiate_list();
}

void boxoffice_internal_controller::instiate_list() {
  open_table<DynamicHeightCell_games_in_boxoffice>(list, kSalesRowHeight, game_, games_);
}

company_boxoffice_internal_controller::company_boxoffice_internal_controller(CompanyGame& game)
    : Controller("CompanyRanking"), game_(game) {
  bind("exit", [&game] { game.requests.company_boxoffice_controller.exit = true; });
  bind_sort(
      *this, "sort", descending, [this](int column) { sort(column); }, kSold);
  years.choose(game.state.actual_year);
}

void company_boxoffice_internal_controller::games_to_instiate() {
  // Works on a copy of the table, so sorting the ranking leaves the order of the companies in the
  // game state as it was.
  companies_ = game_.state.company;
  sort_descending(companies_, [this](const Company& firm) { return account_of(game_.state, firm, years.year()).sold; });
  instiate_list();
}

void company_boxoffice_internal_controller::sort(int column) {
  // The explicit return type matters: without it the lambda would return a copy of the whole Year
  // at each call.
  const auto account = [this](const Company& firm) -> const Year& {
    return account_of(game_.state, firm, years.year());
  };
  if (column == kName) descending.sort(kByName, companies_);
  // This one runs against the other three.
  if (column == kSold) descending.sort([&](const Company& firm) { return -account(firm).sold; }, companies_);
  if (column == kIncome) descending.sort([&](const Company& firm) { return account(firm).income_count(); }, companies_);
  if (column == kGames)
    descending.sort([&](const Company& firm) { return firm.count_games_in_year(years.year()); }, companies_);
  instiate_list();
}

void company_boxoffice_internal_controller::instiate_list() {
  common::open_list<DynamicHeightCell_company>(list, companies_.size(), 110, game_, companies_, years);
  const auto firms = companies_.values();
  const auto own = std::ranges::find_if(firms, [](const auto& firm) { return firm->my_company; });
  // Scrolls to the player's company after each rebuild, so it stays in sight under any sorting; in
  // 12th place it is row 11.
  if (own != firms.end()) list.bring_into_view(static_cast<int>(std::ranges::distance(firms.begin(), own)));
}

// `temp` must hold the id of an existing company here. The reference taken from it lasts for the
// life of the card, so later changes of `temp` do not switch the company shown.
popup_company_info_internal::popup_company_info_internal(CompanyGame& game)
    : Controller("CompanyCard"), game_(game), company_(*game.state.company.at(game.state.temp)) {
  bind("exit", [&game] { game.requests.company_info_controller.exit = true; });
  bind_sort(*this, "brand_sort", descending, [this](int column) {
    // Sorts the company's own brand table, not a copy, so the chosen order remains after the card
    // is closed.
    column == 0 ? descending.sort(kByName, company_.Brand) : descending.sort(&Brand::quality, company_.Brand);
    create_view_license();
  });
  mark_unbound(bind("company_sort_name", [this] {
    descending.flip();
    create_view_license();
  }));
  mark_unbound(bind("click_buy", &popup_company_info_internal::click_buy));

  // This is a copy, so putting the highest ids first for the shelf does not disturb the company's
  // list.
  GameList titles = company_.games;
  sort_descending(titles, &Game::id);
  covers.set(titles, GameBox::kMakersMark);
  company_name1.set(company_.name);
  company_logo.set(logo_sprite(company_.logo));
  lines[0].set("NAZWA:     " + company_.name);
  lines[1].set(fmt::format("LICZBA WYDANYCH TYTUŁÓW:     {}", titles.size()));
  lines[2].set("ŚREDNIA OCEN GIER:     " + quality_to_rating(average_quality_count(titles)));
  create_view_license();
}

void popup_company_info_internal::click_buy() {
  // With no licence under that id, nothing is asked.
  if (const auto licence = game_.state.license.get(game_.state.temp))
    offer_license(popup_info_yes_no, game_.state, *licence, [this] { load_scene("License"); });
}

void popup_company_info_internal::create_view_license() {
  common::open_list<DynamicHeightCell_brand_list_in_company>(list, company_.Brand.size(), 70, game_, company_);
}

}  // namespace company
