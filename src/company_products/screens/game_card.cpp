/*
 * Shows the facts of one released game and lets the player change its price. The game is looked up
 * once by the id in the requests, and the card closes at once if there is none. The price selector
 * works on `price_select_number` alone; the game changes only when the choice is confirmed through
 * `change_price`.
 */
#include "company_products/screens/game_card.h"

#include <fmt/core.h>

#include "company_products/rules/projects.h"

namespace company {
namespace {

constexpr int kPriceLevels = 5;

}  // namespace

GameInfo_in_brand::GameInfo_in_brand(CompanyGame& game)
    : Controller("GameCard"), game_(game), title_(game.state.games_publish.get(game.requests.GameInfo_in_brand.id)) {
  bind("click_select_price", &GameInfo_in_brand::click_select_price);
  bind("click_next_price", [this] { choose_price(price_select_number + 1); });
  // Adding four and taking the remainder steps back by one without going below zero: from 0 it
  // gives 4, from 3 it gives 2.
  bind("click_back_price", [this] { choose_price(price_select_number + kPriceLevels - 1); });
  bind("click_yes_select_price", &GameInfo_in_brand::click_yes_select_price);
  bind("click_exit_select_price", [this] { select_price.hide(); });
  bind("award_click", [this] { game_.requests.Awards_controller_initialize_in_game.create = true; });
  bind("exit", &GameInfo_in_brand::exit);
  if (title_) {
    fill();
  } else {
    exit();
  }
}

// Starts from the game's present price, so confirming straight away keeps that level.
void GameInfo_in_brand::click_select_price() {
  select_price.show();
  choose_price(title_->price_to_normal());
}

void GameInfo_in_brand::click_yes_select_price() {
  change_price(game_.state, *title_, price_select_number);
  select_price.hide();
}

// Only hides the card; the flag asks its host to remove it.
void GameInfo_in_brand::exit() {
  hide();
  game_.requests.GameInfo_Controller.destroy_popup_variable = true;
}

void GameInfo_in_brand::fill() {
  const Game& title = *title_;
  // The price can be changed only for the player's own games, and only while they are still on
  // sale.
  button_change_price.set_shown(title.my_game && title.time_to_end_sale > 0);
  button_awards.set_shown(!title.awards.empty());
  cover.set(game_.state, title);
  name.set(title.name);

  const std::array<std::pair<const char*, std::string>, 9> facts{{
      {"Rok wydania", std::to_string(title.release_date)},
      {"Jakość", title.quality_to_rating()},
      {"Platformy", title.get_platforms()},
      {"Sprzedanych egzemplarzy", game_.money_conversion(title.sold)},
      {"Koszt produkcji", game_.money_conversion(title.production_costs)},
      {"Wydatki na reklamę", game_.money_conversion(title.marketing_cost)},
      {"Dochód", game_.money_conversion(title.income)},
      {"Zysk", game_.money_conversion(title.profit_count())},
      {"Typ gry", games_types(title.type_game)},
  }};
  // Rows are filled in the order of `facts`, so `lines` needs a place for each of the nine.
  for (int row = 0; const auto& [label, value] : facts)
    lines[row++].set(fmt::format("{}:            {}", label, value));

  // A game may have no brand to show; the name and stars are then left untouched.
  if (const auto series = game_.state.brand_of(title)) {
    brand.set(series->name);
    brand_quality_image.set(star_sprite(series->quality));
  }
}

// Wraps at the top: from level 4 the next index is 5, which becomes 0. `index` must not be
// negative, as the remainder would be too.
void GameInfo_in_brand::choose_price(int index) {
  price_select_number = index % kPriceLevels;
  price_to_select.set(price_level_name(price_select_number));
  price_level.set(price_select_number);
}

}  // namespace company
