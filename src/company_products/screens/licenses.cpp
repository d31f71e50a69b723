/*
 * Runs the licence market and the card of a single licence, which share offer_license for the
 * purchase. The market sorts the whole licence table, filters it by the selected tab into
 * `license_temp` and lists that. The card works on the licence whose id is in `temp` and keeps a
 * table of its own for the list of titles.
 */
#include "company_products/screens/licenses.h"

#include <fmt/core.h>

#include "company_core/screens/sort_bar.h"
#include "company_products/rules/brands.h"
#include "company_products/screens/game_rows.h"

namespace company {
namespace {

constexpr float kLicenseRowHeight = 90;

std::string line(std::string_view label, std::string_view value) { return fmt::format("{}:     {}", label, value); }

class DynamicHeightCell_license final : public RecordCell<License> {
 public:
  using RecordCell::RecordCell;

 private:
  void fill(const License& licence) override {
    logo.set("license/" + licence.logo);
    name.set(licence.name);
    price.set(game_.amount(licence.price, "  "));
    quality.set(star_sprite(licence.quality));
    // At zero remaining time the mark disappears, so a licence that has run out looks like one
    // that was not bought.
    owned.set_shown(licence.time_to_end > 0);
  }

  void click(License& licence) override {
    game_.state.temp = licence.id;
    game_.state.temp_bool = true;
  }

  engine::Image logo{this, "logo"};
  engine::Text name{this, "name"};
  engine::Text price{this, "price"};
  engine::Image quality{this, "quality"};
  engine::Panel owned{this, "owned"};
};

}  // namespace

// A refusal ends the matter without a question. Otherwise the purchase comes first and `on_bought`
// second, so the callback already sees the new state. The question keeps references to `state` and
// `licence`, so both must live until it is answered.
void offer_license(Question& dialog, GameManager& state, License& licence, std::function<void()> on_bought) {
  constexpr std::string_view kHeader = "KUP LICENCJE";
  if (const std::string refusal = license_refusal(state, licence); !refusal.empty()) {
    dialog.tell(kHeader, refusal);
    return;
  }
  dialog.ask(kHeader, "Jestes pewien że chcesz nabyć 24 miesieczny pakiet praw do licencji?",
             [&state, &licence, on_bought = std::move(on_bought)] {
               buy_license(state, licence);
               on_bought();
             });
}

License_Controller::License_Controller(CompanyGame& game) : Controller("Licenses"), game_(game) {
  bind("sports_click", &License_Controller::sports_click);
  bind("films_click", &License_Controller::films_click);
  bind_sort(*this, "license_sort", descending, [this](int column) { license_sort(column); });
  sports_click();
}

// The buttons hold the choice of tab: choose_licenses reads `sports.selected()`, so they must be
// set before the list is built.
void License_Controller::choose_tab(bool of_sports) {
  sports.set_selected(of_sports);
  films.set_selected(!of_sports);
  instiate_license();
}

// Sorting the whole table rather than the filtered one keeps the order when the tab changes. The
// filtered table must then be built anew, or the list would show the old order. A column other
// than these three leaves the order as it is.
void License_Controller::license_sort(int column) {
  Table<License>& licences = game_.state.license;
  if (column == kName) descending.sort(kByName, licences);
  if (column == kQuality) descending.sort(&License::quality, licences);
  if (column == kPrice) descending.sort(&License::price, licences);
  choose_licenses();
  show_sorted<DynamicHeightCell_license>(list, kLicenseRowHeight, game_, game_.state.license_temp);
}

void License_Controller::choose_licenses() {
  GameManager& state = game_.state;
  state.license_temp =
      table_of(records_if(state.license, [this](const License& each) { return each.sports == sports.selected(); }));
}

void License_Controller::instiate_license() {
  choose_licenses();
  open_table<DynamicHeightCell_license>(list, kLicenseRowHeight, game_, game_.state.license_temp);
}

// `temp` must hold the id of a licence in the table, since the result is used without a null
// check. The shared pointer also keeps the licence alive for the question that refers to it.
popup_license_info_controller::popup_license_info_controller(CompanyGame& game)
    : Controller("LicenseCard"), game_(game), licence_(game.state.license.at(game.state.temp)) {
  bind("click_buy", &popup_license_info_controller::click_buy);
  bind("exit", [&game] { game.requests.initialize_license.destroy_popup_variable = true; });
  bind_sort(*this, "game_sort", descending, [this](int column) {
    game_sort(descending, column, licence_->titles);
    // The list draws from `games_`, not from the licence, so a sort of the titles shows only after
    // this table is rebuilt.
    games_ = table_of(licence_->titles);
    show_sorted<DynamicHeightCell_games_list_in_license>(list, kGameRowHeight, game_, games_);
  });
  // Column sorts reorder the licence's own titles, so each new card puts them back in order of id.
  sort_ascending(licence_->titles, &Game::id);
  create_view_license();
  fill();
}

void popup_license_info_controller::click_buy() {
  offer_license(popup_info_yes_no, game_.state, *licence_, [this] { load_scene("License"); });
}

void popup_license_info_controller::fill() {
  const License& licence = *licence_;
  license_logo.set("license/" + licence.logo);
  covers.set_newest(licence.titles);
  license_name.set(line("NAZWA", licence.name));
  license_quality.set("OCENA");
  license_quality_sprite.set(star_sprite(licence.quality));
  license_price.set(line("CENA", game_.amount(licence.price, "   ")));
  lines[0].set(line("TYP GRY", games_types(licence.type_game)));
  lines[1].set(line("LICZBA WYDANYCH GIER", std::to_string(licence.titles.size())));
  lines[2].set(line("ŚREDNIA OCEN", quality_to_rating(average_quality_count(licence.titles))));
  lines[3].set(line("DO WYGAŚNIĘCIA LICENCJI", std::to_string(licence.time_to_end)));
}

void popup_license_info_controller::create_view_license() {
  games_ = table_of(licence_->titles);
  open_table<DynamicHeightCell_games_list_in_license>(list, kGameRowHeight, game_, games_);
}

}  // namespace company
