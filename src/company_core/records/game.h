#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "company_core/records/festival.h"
#include "company_core/records/types.h"

namespace company {

using PlatformSlots = std::array<int, 6>;  // `Platform` codes; 0 is an empty slot

// A video game of any company, from the start of its production to the end of its sale.
struct Game {
  int id = 0;
  std::string name;
  int company_id = 0;
  int brand_id = 0;
  int team_id = 0;
  bool my_game = false;

  PlatformSlots platforms_array{};
  int type_game = 0;  // genre
  int pegi = 0;
  std::string cover_background;
  int reklama_choice = 0;  // advert class

  int round_start = 0;
  int time_to_publish = 0;
  bool add_time = false;   // production was extended
  bool add_time2 = false;  // ... more than once
  int version = 0;
  int rtm_version = 0;
  int quality = 0;
  bool platform_penalty_taken = false;
  Money production_costs = 0;
  Money marketing_cost = 0;

  int release_date = 0;  // calendar year
  int time_to_end_sale = 0;
  int potential_sold = 0;
  int price = 25;  // a sales bonus: the higher it is, the cheaper the game
  Count sold = 0;
  Count sold_last = 0;
  Money income = 0;
  std::vector<std::shared_ptr<Award>> awards;

  int price_to_income() const;
  int price_to_normal() const;
  static int price_normal_to_price(int index);
  Money profit_count() const { return income - marketing_cost - production_costs; }

  bool runs_on(int platform) const;
  std::string platform_list(std::string_view separator = ",") const;  // "PS4,PC"
  std::string get_platforms() const;                                  // "PS4  ,  PC  "

  // The first call also takes the quality that a game loses by being spread over five or more platforms.
  void set_potential_sold(const GameManager& state);
  void potential_change_new_round();

  std::string quality_to_rating() const;
  std::string tester(const GameManager& state) const;
  std::string date_to_view(const GameManager& state) const;  // the planned release
  double completion(const GameManager& state) const;         // share of production time spent, 0 to 1
  std::string more_time_check(const GameManager& state) const;

  template <class A>
  void serialize(A& a) {
    a(id, name, company_id, brand_id, team_id, my_game);
    a(platforms_array, type_game, pegi, cover_background, reklama_choice);
    a(round_start, time_to_publish, add_time, add_time2, version, rtm_version, quality, platform_penalty_taken,
      production_costs, marketing_cost);
    a(release_date, time_to_end_sale, potential_sold, price, sold, sold_last, income, awards);
  }
};

using GameList = std::vector<std::shared_ptr<Game>>;

Count total_sold(const GameList& games);

}  // namespace company
