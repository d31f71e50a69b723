#pragma once

#include <string>

#include "company_core/records/game.h"

namespace company {

// A game series. The player's licence brand shares the id of its licence.
struct Brand {
  int id = 0;
  std::string name;
  int quality = 1;
  int quality_progress = 0;
  int type_game = 0;  // genre
  int license_id = -1;
  int time_to_expired = -1;
  bool my = false;  // created by the player, and so for sale
  GameList titles;

  bool licensed() const { return license_id >= 1; }
  Count sold_units() const { return total_sold(titles); }
  std::string best_game() const;
  Money price() const { return Money{quality - 1} * 100'000; }

  template <class A>
  void serialize(A& a) {
    a(id, name, quality, quality_progress, type_game, license_id, time_to_expired, my, titles);
  }
};

struct License {
  int id = 0;
  std::string name;
  std::string logo;
  bool sports = false;
  Money price = 0;
  int quality = 0;
  int type_game = 0;
  int cover_start = 0;
  int cover_end = 0;    // exclusive
  int time_to_end = 0;  // months of ownership left
  GameList titles;

  template <class A>
  void serialize(A& a) {
    a(id, name, logo, sports, price, quality, type_game, cover_start, cover_end, time_to_end, titles);
  }
};

}  // namespace company
