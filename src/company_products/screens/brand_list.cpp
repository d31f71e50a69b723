/*
 * Lists the player's brands and founds new ones. The two controllers meet in two places: the list
 * opens the pop-up through the `founder` reference, and the pop-up raises `renew` when a brand has
 * been made, which the list picks up in its next update. A tap on a row leaves the ids in the game
 * state and asks for the brand card.
 */
#include "company_products/screens/brand_list.h"

#include <utility>

#include "company_core/screens/record_cell.h"
#include "company_core/screens/sort_bar.h"
#include "company_products/rules/brands.h"
#include "company_products/rules/project_plan.h"

namespace company {
namespace {

constexpr float kBrandRowHeight = 90;

class DynamicHeightCell_brandNew final : public RecordCell<Brand> {
 public:
  using RecordCell::RecordCell;

 private:
  void fill(const Brand& brand) override {
    logo.set("games_types/", brand.type_game + 1);
    m_rowNumberText.set(brand.name);
    level.set(star_sprite(brand.quality));
    wydanych.set(std::to_string(brand.titles.size()));
    sprzedanych.set(game_.money_conversion(brand.sold_units()));
    skill_text.set(brand.best_game());
  }

  // The card looks up the company by `temp` and the brand by `temp5`, so both ids must be set when
  // it is created.
  void click(Brand& brand) override {
    game_.state.temp5 = brand.id;
    game_.state.temp = game_.state.id_my_company;
    game_.requests.Brand_controller_initialize.create = true;
  }

  engine::Image logo{this, "logo"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Image level{this, "level"};
  engine::Text wydanych{this, "wydanych"};  // titles released
  engine::Text sprzedanych{this, "sprzedanych"};
  engine::Text skill_text{this, "skill_text"};
};

}  // namespace

Brand_controller::Brand_controller(CompanyGame& game) : Controller("NewBrand"), game_(game) {
  bind("hide_brandpoup", &Brand_controller::hide_brandpoup);
  bind("titles_load_refresh", &Brand_controller::titles_load_refresh);
  // Both arrows pass over locked genres and land on `kStrategy` when no further one is found.
  bind("next", [this] { choose(next_type_game(game_.state, select_type)); });
  bind("back", [this] { choose(back_type_game(game_.state, select_type)); });
  bind("create_brand", &Brand_controller::accept);
}

// Clears the name and genre left over from the last use, since the pop-up is hidden and not
// destroyed.
void Brand_controller::show_brandpoup() {
  brand_poup.show();
  brand_name.set("");
  choose(kStrategy);
}

// Puts a random line of the "titles" text into the field; the player can still change it before
// accepting.
void Brand_controller::titles_load_refresh() {
  brand_name.set(game_.texts().line("titles", game_.random().between(1, 799)));
}

// `create_brand` may settle on another name than the one typed, so the field takes the name it
// returns.
void Brand_controller::accept() {
  brand_name.set(create_brand(game_.state, brand_name.get(), select_type));
  hide_brandpoup();
  game_.requests.BrandNew_Controller.renew = true;
}

// The one place that changes the genre, which keeps the number, its label and its picture
// together. Pictures count from 1.
void Brand_controller::choose(int genre) {
  select_type = genre;
  type_game.set(games_types(genre));
  genre_image.set("games_types/", genre + 1);
}

// The handler keeps a reference to `founder`, which therefore has to outlive this controller.
BrandNew_Controller::BrandNew_Controller(CompanyGame& game, Brand_controller& founder)
    : Controller("Brands"), game_(game) {
  bind("show_brandpoup", [&founder] { founder.show_brandpoup(); });
  bind_sort(*this, "license_sort", descending, [this](int column) { license_sort(column); });
  instiate_license();
}

// A round may also end a licence, and with it a brand.
void BrandNew_Controller::update() {
  // Lowers the flag first, whatever the row count says; inside the condition below it could be
  // skipped and stay raised. The count catches brands that come or go without a request.
  const bool renew = std::exchange(game_.requests.BrandNew_Controller.renew, false);
  if (renew || list.rows() != game_.state.my_brands.size()) instiate_license();
}

// Sorts the table in the game state itself, not a copy, so the new order also holds for other
// screens that walk `my_brands`.
void BrandNew_Controller::license_sort(int column) {
  Table<Brand>& brands = game_.state.my_brands;
  if (column == kName) descending.sort(kByName, brands);
  if (column == kQuality) descending.sort(&Brand::quality, brands);
  if (column == kTitles) descending.sort([](const Brand& brand) { return brand.titles.size(); }, brands);
  if (column == kSold) descending.sort(&Brand::sold_units, brands);
  show_sorted<DynamicHeightCell_brandNew>(list, kBrandRowHeight, game_, brands);
}

void BrandNew_Controller::instiate_license() {
  open_table<DynamicHeightCell_brandNew>(list, kBrandRowHeight, game_, game_.state.my_brands);
}

}  // namespace company
