/*
 * Writes a game's values into the widgets of its list row, each richer row adding to or replacing
 * what a simpler one shows.
 */
#include "company_products/screens/game_rows.h"

#include <fmt/core.h>

namespace company {

// The gap goes before the space and the bracket, so a gap of two line breaks puts " (PC)" two
// lines below the name.
std::string title_with_platforms(const Game& title, std::string_view gap) {
  return fmt::format("{}{} ({})", title.name, gap, title.platform_list());
}

void GameRow::fill(const Game& title) {
  box.set(game_.state, title, GameBox::kFixedMark);
  m_rowNumberText.set(title_with_platforms(title));
}

void DynamicHeightCell_games_in_managment::fill(const Game& title) {
  box.set(game_.state, title, GameBox::kFixedMark);
  m_rowNumberText.set(title_with_platforms(title, "\n\n"));
  skill_text.set(title.quality_to_rating());
  sold.set(game_.money_conversion(title.sold));
  profit.set(game_.money_conversion(title.profit_count()));
}

void DynamicHeightCell_games_in_brand_best::fill(const Game& title) {
  // The base fill must run first: the two calls after it replace the box and the name it has just
  // set.
  DynamicHeightCell_games_in_managment::fill(title);
  box.set(game_.state, title);
  m_rowNumberText.set(title.name);
}

}  // namespace company
