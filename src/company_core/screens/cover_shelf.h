#pragma once

#include "company_core/company_game.h"
#include "company_core/screens/game_box.h"

namespace company {

// Up to three game boxes, each of which opens its game's card. CoverShelf.qml draws it.
class CoverShelf final : public engine::Group {
 public:
  CoverShelf(Group* owner, std::string name, CompanyGame& game);

  // Shows the first three.
  void set(const GameList& games, GameBox::Mark mark = GameBox::kFixedMark);
  void set_newest(const GameList& games, GameBox::Mark mark = GameBox::kFixedMark) {
    set({games.rbegin(), games.rend()}, mark);
  }

 private:
  CompanyGame& game_;
  std::array<int, 3> ids_{};
  engine::Array<GameBox> covers{this, "covers", 3, engine::kHidden};
};

}  // namespace company
