#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "company_core/records/achievement.h"
#include "company_core/records/campaign.h"
#include "company_core/records/company.h"
#include "company_core/records/message.h"
#include "company_core/records/names.h"
#include "company_core/records/offers.h"
#include "company_core/records/staff.h"
#include "company_core/records/table.h"
#include "company_core/records/technology.h"
#include "engine/links.h"

namespace company {

// The id that the records made before any new game take first, as the start scene's campaigns do.
inline constexpr int kFirstIdOfProcess = 10;

// Everything that a save holds. A default-constructed value is the state before a new game's world is generated.
struct GameManager {
  int id = 30;  // the next record's id; every new game numbers its records from here
  Kampania GameType;
  int difficulty = 0;
  int id_my_company = 0;
  int round = 1;
  int actual_year = kFirstYear;

  Money money = 0;
  Money money_start = 0;
  Money fixed_cost = 0;    // shown and booked, but never taken from `money`
  Money other_cost = 0;    // paid since the last round
  Money other_income = 0;  // earned since the last round
  Count fans = 0;

  // Levels, each with the counter (`_licz`) of research done towards the next one.
  int company_level = 1;
  int technology_licz = 2;
  int finance_level = 1;
  int finance_level_licz = 1;
  int programmer_level = 1;
  int programmer_level_licz = 1;
  int designer_level = 1;  // graphics
  int designer_level_licz = 1;
  int projekt_level = 1;  // game design
  int projekt_level_licz = 1;
  int fans_level = 1;  // marketing
  int fans_level_licz = 2;
  int personel_level = 1;
  int personel_happy = 1;
  int pr_level = 1;
  int tester_level = 0;
  int technology_level = 1;  // research points per round

  std::array<int, kGenreCount> typeGame{};  // experience per genre; 0 is locked
  bool android = false;
  bool xbox360 = false;
  bool xone = false;
  bool ps3 = false;
  bool ps4 = false;
  int maks_director = 0;
  int maks_quality = 50;
  int unlocked_people = 0;   // specialist slots
  int time_to_end_sold = 4;  // months on sale of a new game
  int random = 0;            // the testers' error this month

  int siedziba_select = 0;       // position of the headquarters in `siedziby`
  bool siedziba_zmiana = false;  // moved this year
  int technology_actual_id = 0;  // under research; 0 for none
  float technology_fill_amount = 0;
  int last_festival = 1;  // position of the festival held next
  int summart_5_years = 1;
  int wins_in_festival = 0;
  int best_game_3_festival = 0;
  int best_game_5_year = 0;
  bool first_game = false;

  Table<Company> company;  // the player's comes first
  Table<Year> year;        // the player's accounts, newest first
  Table<Employers> free_employers;
  Table<Employers> my_employers;
  Table<Employers> directors;
  Table<Teams> teams;
  Table<Teams> my_teams;
  Table<Game> my_games;  // in production
  Table<Game> my_games_publish;
  Table<Game> games_produce;  // rivals' games in production
  Table<Game> games_publish;
  GameList games_temp2;  // own games whose sale ended last round
  std::shared_ptr<Game> newest_game;
  Table<Brand> my_brands;
  Table<Brand> my_brands_expired;  // sold brands and ended licences
  Table<License> license;
  Table<Technology> technology;                              // not yet researched
  std::vector<std::shared_ptr<Technology>> technology_temp;  // finished, waiting to take effect
  Table<Credit> credit;
  Table<Credit> my_credit;
  Table<Festival> festival;
  Table<Reklama> reklama;
  Table<Siedziba_class> siedziby;
  std::vector<Achivment> achivments;
  Table<Message> message;

  // What the screens have selected. Only the open message is saved.
  std::string t_view = "Message";
  std::string t_view_temp = "Message";
  bool temp_bool = false;  // asks the scene's list pop-up host to open record `temp`
  int temp = 0;            // the record that a card is to show
  int temp4 = 0;           // research item
  int temp5 = 0;           // brand on its card
  int temp6 = 0;           // festival id
  int temp7 = 0;           // position of the achievement just unlocked
  int temp8 = 0;           // open message
  int temp9 = 0;           // advert agency
  Table<License> license_temp;
  Table<Technology> technology_temp_view;
  std::vector<std::shared_ptr<Award>> award_temp;

  int next_id() { return id++; }

  // Gives the record the next id: `state.create(Brand{.name = "Orion"})`.
  template <class Record>
  std::shared_ptr<Record> create(Record record) {
    record.id = next_id();
    return std::make_shared<Record>(std::move(record));
  }
  std::shared_ptr<Employers> make_placeholder() { return create(Employers{}); }
  std::shared_ptr<Teams> make_team(std::string name = "NAZWA", std::string logo = {});
  // Completes the player's choices for a new project; the caller adds it to `my_games`.
  std::shared_ptr<Game> make_project(Game choices);

  // Dates the message and puts it in the inbox: `state.post({header, icon, text, kBrandMessage, brand, game})`.
  void post(Message new_message);

  // Puts a finished game on the market: in `games_publish` and the lists of its company, brand and licence.
  void release(const std::shared_ptr<Game>& game);

  Company& my_company() const;
  Siedziba_class& headquarters() const;
  // The game's brand in its company's own table, which keeps ended licences too; null when there is none.
  std::shared_ptr<Brand> brand_of(const Game& game) const;
  GameList released_in(int calendar_year) const;  // by any company
  bool ended() const { return actual_year >= kFinalYear; }

  template <class A>
  void serialize(A& a) {
    a(id, GameType, difficulty, id_my_company, round, actual_year);
    a(money, money_start, fixed_cost, other_cost, other_income, fans);
    a(company_level, technology_licz, finance_level, finance_level_licz, programmer_level, programmer_level_licz,
      designer_level, designer_level_licz, projekt_level, projekt_level_licz, fans_level, fans_level_licz,
      personel_level, personel_happy, pr_level, tester_level, technology_level);
    a(typeGame, android, xbox360, xone, ps3, ps4, maks_director, maks_quality, unlocked_people, time_to_end_sold,
      random);
    a(siedziba_select, siedziba_zmiana, technology_actual_id, technology_fill_amount, last_festival, summart_5_years,
      wins_in_festival, best_game_3_festival, best_game_5_year, first_game);
    a(company, year, free_employers, my_employers, directors, teams, my_teams, my_games, my_games_publish,
      games_produce, games_publish, games_temp2, engine::optional_link(newest_game), my_brands, my_brands_expired,
      license, technology, technology_temp, credit, my_credit, festival, reklama, siedziby, achivments, message);
    a(temp8);
  }
};

}  // namespace company
