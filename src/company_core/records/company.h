#pragma once

#include <algorithm>
#include <string>

#include "company_core/records/accounts.h"
#include "company_core/records/brand.h"
#include "company_core/records/teams.h"

namespace company {

struct Company {
  int id = 0;
  std::string name = "NAZWA";
  std::string logo;
  Money money = 0;        // founding capital; the player's cash is `GameManager::money`
  int level_company = 0;  // founding level
  Count sold_last_year = 200'000;
  bool my_company = false;
  GameList games;             // released, in order of release
  Table<company::Year> Year;  // newest first
  Table<company::Brand> Brand;
  Table<company::Teams> Teams;

  int count_games_in_year(int year) const {
    return static_cast<int>(std::ranges::count(games, year, &Game::release_date));
  }

  template <class A>
  void serialize(A& a) {
    a(id, name, logo, money, level_company, sold_last_year, my_company, games, Year, Brand, Teams);
  }
};

}  // namespace company
