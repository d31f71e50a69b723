#pragma once

#include <memory>
#include <string>
#include <vector>

namespace company {

struct Award {
  std::string name;
  int year = 0;
  int id_game_win = 0;
  int id_festival_year = 0;
  int id_festival = 0;
  int profit = 0;  // place 1 to 6 in its holding, which is also the number of its effect

  // What an award of that place does for its winner; empty for any other number.
  static std::string pl_text_q(int profit);

  template <class A>
  void serialize(A& a) {
    a(name, year, id_game_win, id_festival_year, id_festival, profit);
  }
};

// One holding of a festival.
struct Festival_year {
  int id = 0;
  int name = 0;  // calendar year
  std::vector<std::shared_ptr<Award>> awards;

  template <class A>
  void serialize(A& a) {
    a(id, name, awards);
  }
};

struct Festival {
  int id = 0;
  std::string name;
  std::string logo;
  std::vector<Festival_year> year;  // newest first

  template <class A>
  void serialize(A& a) {
    a(id, name, logo, year);
  }
};

}  // namespace company
