/*
 * Shows a brand with its games, in two forms. The full card finds its brand through `state.temp`
 * and `state.temp5`, fills itself once on construction and can sell a brand of the player's. The
 * shorter summary is opened and destroyed by `initialize_brand_list_game`, which polls request
 * flags on each update. Controllers here do not call each other but leave flags in `game.requests`
 * and the game state.
 */
#include "company_products/screens/brand_card.h"

#include <fmt/core.h>

#include <utility>

#include "company_core/screens/sort_bar.h"
#include "company_products/rules/brands.h"
#include "company_products/screens/game_rows.h"

namespace company {
namespace {

std::string line(std::string_view label, std::string_view value) { return fmt::format("{}:        {}", label, value); }

}  // namespace

popup_brand_info_controller_best::popup_brand_info_controller_best(CompanyGame& game)
    : Controller("BrandCard"), game_(game) {
  bind("sprzedaj", &popup_brand_info_controller_best::sprzedaj);
  bind("exit", &popup_brand_info_controller_best::exit);
  // Sorts `games_`, the card's own table, and then redraws the rows from it.
  bind_sort(*this, "game_sort", descending, [this](int column) {
    game_sort(descending, column, games_);
    show_sorted<DynamicHeightCell_games_in_brand_best>(list, kSalesRowHeight, game_, games_);
  });

  // Either id may lead nowhere, for instance once the brand is gone. `brand_` is then null and the
  // card closes at once, so the methods below may count on a brand.
  const auto owner = game.state.company.get(game.state.temp);
  brand_ = owner ? owner->Brand.get(game.state.temp5) : nullptr;
  if (brand_) {
    fill(*owner);
  } else {
    exit();
  }
}

// Nothing is sold until the question is answered with yes. The sale is followed by a change of
// scene, so this card is not filled again.
void popup_brand_info_controller_best::sprzedaj() {
  communicat_yes_no.ask("SPRZEDAJ MARKE", brand_->name + " zostanie sprzedane za " + game_.amount(brand_->price()),
                        [this] {
                          sell_brand(game_.state, brand_);
                          load_scene("Brand2");
                        });
}

void popup_brand_info_controller_best::exit() {
  hide();
  game_.requests.Brand_controller_initialize.exit = true;
}

void popup_brand_info_controller_best::fill(const Company& owner) {
  const GameList games = games_of_brand(owner, brand_->id);
  // The table must be filled before the list opens on it.
  games_ = table_of(games);
  instiate_list();

  header_name.set(brand_->name);
  // Genres count from 0 and the pictures from 1, so genre 0 shows picture 1.
  genre_image.set("games_types/", brand_->type_game + 1);
  rating.set("OCENA");
  rating_sprite.set(star_sprite(brand_->quality));
  lines[0].set(line("NAZWA", brand_->name));
  lines[1].set(line("WŁAŚCICIEL", owner.name));
  lines[2].set(line("LICZBA WYDANYCH GIER", std::to_string(games.size())));
  // Without games the average would be 0 and read as a bad rating, so the line stays blank.
  lines[3].set(line("ŚREDNIA OCEN", games.empty() ? "" : quality_to_rating(average_quality_count(games))));
  lines[4].set(line("SPRZEDANYCH", game_.money_conversion(total_sold(games))));
  // The value and the sell button appear only for the player's own brands.
  wartosc.set(brand_->my ? line("WARTOŚĆ", game_.amount(brand_->price(), "  ")) : "");
  button_sprzedaj.set_shown(brand_->my);
}

void popup_brand_info_controller_best::instiate_list() {
  open_table<DynamicHeightCell_games_in_brand_best>(list, kSalesRowHeight, game_, games_);
}

// Here `temp` is a brand id, not a company id as on the full card. If no brand has it, `titles`
// stays empty and the count reads 0.
popup_brand_info_controller::popup_brand_info_controller(CompanyGame& game)
    : Controller("BrandSummary"), covers(this, "covers", game) {
  // Raises a flag instead of destroying the popup, so that its host does so in its own update and
  // not in the middle of this handler.
  bind("exit", [&game] { game.requests.initialize_brand_list_game.destroy_popup_variable = true; });
  if (const auto brand = game.state.my_brands.get(game.state.temp)) titles = table_of(brand->titles);
  covers.set(titles.snapshot());
  text_ilosc.set(fmt::format("Liczba gier:  {}", titles.size()));
  open_table<DynamicHeightCell_games_list_in_brand>(list, kGameRowHeight, game, titles);
}

void initialize_brand_list_game::start() {
  game_.state.t_view = "Brand";
  game_.requests.initialize_brand_list_game.teams_bool = true;
}

// Each flag is read and lowered in one step, so a request is served once. Closing comes before
// opening: with both raised, the old popup goes, a new one is made and the view ends as
// "My_games_published".
void initialize_brand_list_game::update() {
  if (std::exchange(game_.requests.initialize_brand_list_game.destroy_popup_variable, false)) {
    game_.state.t_view = "My_games";
    popup_employers_instiate.destroy();
  }
  if (std::exchange(game_.state.temp_bool, false)) {
    game_.state.t_view = "My_games_published";
    popup_employers_instiate.create(*this, *this, game_);
  }
}

}  // namespace company
