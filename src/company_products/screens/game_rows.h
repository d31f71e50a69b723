#pragma once

#include "company_core/screens/game_box.h"
#include "company_core/screens/record_cell.h"

namespace company {

// "Title (PC,PS4)"
std::string title_with_platforms(const Game& title, std::string_view gap = "");

// A released game with its box and its name, which opens the game's card.
class GameRow : public RecordCell<Game> {
 public:
  GameRow(CompanyGame& game, const Table<Game>& table) : RecordCell(game, table) {
    bind_show_popup(game.requests.popup.show_hide_popup);
  }

 protected:
  void fill(const Game& title) override;
  void click(Game& title) override { open_game_card(game_, title.id); }

  GameBox box{this, "box"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
};
using DynamicHeightCell_games_list_in_license = GameRow;
using DynamicHeightCell_games_list_in_brand = GameRow;
inline constexpr float kGameRowHeight = 110;

// The same with its rating, sales and profit. SalesList.qml draws these rows.
class DynamicHeightCell_games_in_managment : public GameRow {
 public:
  using GameRow::GameRow;

 protected:
  void fill(const Game& title) override;

 private:
  engine::Text skill_text{this, "skill_text"};
  engine::Text sold{this, "sold"};
  engine::Text profit{this, "profit"};
};
inline constexpr float kSalesRowHeight = 190;

// Any company's game: the box shows its maker.
class DynamicHeightCell_games_in_brand_best : public DynamicHeightCell_games_in_managment {
 public:
  using DynamicHeightCell_games_in_managment::DynamicHeightCell_games_in_managment;

 protected:
  void fill(const Game& title) override;
};

}  // namespace company
