/*
 * Fills two list screens straight from the tables in the game state, one row per record. A click
 * on a project row passes the project on through shared state: its id goes into `temp` and a
 * request flag asks for the card. Sorting works on the table of released games and then redraws
 * the list.
 */
#include "company_products/screens/game_lists.h"

#include "company_core/screens/sort_bar.h"
#include "company_products/screens/game_rows.h"

namespace company {
namespace {

class DynamicHeightCell_games final : public RecordCell<Game> {
 public:
  DynamicHeightCell_games(CompanyGame& game, const Table<Game>& table) : RecordCell(game, table) {
    bind_show_popup(game.requests.popup.show_hide_popup);
  }

 private:
  void fill(const Game& project) override {
    const GameManager& state = game_.state;
    box.set(state, project, GameBox::kFixedMark);
    m_rowNumberText.set(title_with_platforms(project));
    koszt.set(game_.amount(project.production_costs));
    tester.set(project.tester(state));
    ukonczono.set(game_.ukonczono(project));
    progress.set(project.completion(state));
    data_premiery.set(project.date_to_view(state));
  }

  // The id must be in `temp` when the card is built, because the card's constructor looks its
  // project up there and closes again if it finds none.
  void click(Game& project) override {
    game_.state.temp = project.id;
    game_.requests.GameInfoPublish_Controller.create_popup_variable = true;
  }

  GameBox box{this, "box"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Text koszt{this, "koszt"};  // cost so far
  engine::Text tester{this, "tester"};
  engine::Text ukonczono{this, "ukonczono"};  // completion
  engine::Slider progress{this, "progress"};
  engine::Text data_premiery{this, "data_premiery"};  // planned release
};

}  // namespace

GamesI_Controller::GamesI_Controller(CompanyGame& game, std::function<void()> open_wizard) : Controller("Projects") {
  bind("open_popup", std::move(open_wizard));
  open_table<DynamicHeightCell_games>(list, 150, game, game.state.my_games);
}

PublishedGames::PublishedGames(CompanyGame& game) : Controller("PublishedGames"), game_(game) {
  // The list is drawn from the same table that is sorted, so the sort has to come first. The new
  // order belongs to the shared table, not to this screen alone.
  bind_sort(*this, "game_sort", descending, [this](int column) {
    game_sort(descending, column, game_.state.my_games_publish);
    show_sorted<DynamicHeightCell_games_in_managment>(list, kSalesRowHeight, game_, game_.state.my_games_publish);
  });
  open_list();
}

void PublishedGames::open_list() {
  open_table<DynamicHeightCell_games_in_managment>(list, kSalesRowHeight, game_, game_.state.my_games_publish);
}

}  // namespace company
