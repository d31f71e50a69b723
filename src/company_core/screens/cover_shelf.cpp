/*
 * Fills the boxes from a game list and remembers the id behind each place, because a click reports
 * only the place.
 */
#include "company_core/screens/cover_shelf.h"

namespace company {

CoverShelf::CoverShelf(Group* owner, std::string name, CompanyGame& game) : Group(owner, std::move(name)), game_(game) {
  bind("click_cover", [this](int place) { open_game_card(game_, ids_.at(static_cast<std::size_t>(place))); });
}

void CoverShelf::set(const GameList& games, GameBox::Mark mark) {
  for (std::size_t place = 0; place < ids_.size(); ++place) {
    GameBox& box = covers[static_cast<int>(place)];
    box.set_shown(place < games.size());
    // A hidden box keeps its former contents and id: with two games, place 2 is skipped here.
    if (!box.shown()) continue;
    box.set(game_.state, *games[place], mark);
    ids_.at(place) = games[place]->id;
  }
}

}  // namespace company
