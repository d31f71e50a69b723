#pragma once

#include "company_core/company_game.h"
#include "company_core/screens/game_box.h"

namespace company {

// A game's box with arrows that page its band through the game's platforms. PagedBox.qml draws it.
class PagedBox final : public engine::Group {
 public:
  // What the back arrow does on the first platform.
  enum AtFirst : bool { kStay, kWrap };

  PagedBox(Group* owner, std::string name, AtFirst at_first = kStay);

  void set(const GameManager& state, const Game& title);

 private:
  void show_slot(int slot);

  PlatformSlots platforms_{};
  int platform_count_ = 1;
  AtFirst at_first_;
  int step6_select = 0;  // the slot on show
  GameBox box{this, "box"};
  engine::Button arrows{this, "arrows"};
  engine::Button back_arrow{this, "back_arrow"};  // which stays put on the first platform, unless it wraps
};

}  // namespace company
