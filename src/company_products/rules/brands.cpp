/*
 * Creates, sells and licenses brands, and works out figures about their games. An owned brand is
 * listed both in state.my_brands and in the player company's Brand table, so adding and selling
 * have to touch both. Selling also takes the brand's games off the market and deletes its
 * projects. Buying a licence extends a brand already held under the licence's id or adds a new
 * one, and posts a message either way.
 */
#include "company_products/rules/brands.h"

#include <algorithm>

#include "company_products/rules/projects.h"

namespace company {
namespace {

constexpr int kLicenseMonths = 24;

void take_off_the_market(GameManager& state, const Brand& brand) {
  GameList& own_games = state.my_company().games;
  for (const auto& title : brand.titles) {
    for (Table<Game>* table : {&state.games_publish, &state.my_games_publish, &state.games_produce})
      table->remove(title->id);
    std::erase(own_games, title);
    if (state.newest_game == title) state.newest_game = nullptr;
  }
  // Runs after the loop, so the game picked cannot be one of the removed titles; with no games
  // left newest_game stays null.
  if (!state.newest_game && !own_games.empty()) state.newest_game = own_games.back();
}

std::string end_of(const GameManager& state, const License& licence) {
  // Counts from the current round, so time_to_end must be updated before the message is built:
  // round 10 with 24 months gives the date of round 34.
  return "Koniec licencji:  " + date_to_view(state.round + licence.time_to_end);
}

void license_new_brand_message(GameManager& state, const Brand& brand, const License& licence) {
  state.post({brand.name + ":  Licencja wykupiona", "brand",
              "Gratulacje! Właśnie nabyłeś prawa do tworzenia gier pod szyldem: " + brand.name +
                  "\n\nLicencja została wykupiona na pewny okres czasu, po tym okresie licencja przestanie obowiązywać "
                  "i będzie trzeba ją odnowić.\n\n" +
                  end_of(state, licence),
              kLicenseMessage, brand.id, licence.id});
}

void license_add_time_brand_message(GameManager& state, const Brand& brand, const License& licence) {
  state.post({brand.name + ":  Licencja przedłużona", "brand",
              "Gratulacje! Właśnie przedłużyłeś swoje prawa do tworzenia gier pod szyldem: " + brand.name + "\n\n" +
                  end_of(state, licence),
              kLicenseMessage, brand.id, licence.id});
}

void add_own_brand(GameManager& state, const std::shared_ptr<Brand>& brand) {
  add(state.my_brands, brand);
  add(state.my_company().Brand, brand);
}

}  // namespace

std::string create_brand(GameManager& state, const std::string& name, int genre) {
  const auto brand = state.create(Brand{.name = name.empty() ? "BEZ NAZWY" : name, .type_game = genre, .my = true});
  add_own_brand(state, brand);
  return brand->name;
}

void sell_brand(GameManager& state, const std::shared_ptr<Brand>& brand) {
  state.money += brand->price();
  state.other_income += brand->price();
  add(state.my_brands_expired, brand);
  state.my_brands.remove(brand->id);
  take_off_the_market(state, *brand);
  // Loops over a snapshot, so that deleting a project cannot disturb the iteration.
  for (const auto& project : state.my_games.snapshot()) {
    if (project->brand_id == brand->id) delete_project(state, *project);
  }
  state.my_company().Brand.remove(brand->id);
}

GameList games_of_brand(const Company& owner, int brand_id) {
  GameList games = owner.games;
  std::erase_if(games, [brand_id](const auto& title) { return title->brand_id != brand_id; });
  return games;
}

int average_quality_count(const GameList& games) {
  int sum = 0;
  for (const auto& title : games) sum += title->quality;
  // The early return also covers an empty list, which would divide by zero. The division drops the
  // fraction: qualities 7, 8 and 8 give 23 / 3 = 7.
  return sum <= 0 ? sum : sum / static_cast<int>(games.size());
}

// Gives the reason for a refusal, or an empty string when the licence can be bought. The game type
// is checked before the money.
std::string license_refusal(const GameManager& state, const License& licence) {
  if (state.typeGame.at(static_cast<std::size_t>(licence.type_game)) <= 0) {
    return "Nie posiadasz technologi pozwalającej opracowywać gry tego typu.";
  }
  return state.money > licence.price ? "" : "Nie posiadasz potrzebnej ilości pieniędzy.";
}

void buy_license(GameManager& state, License& licence) {
  const auto fresh = state.create(Brand{.name = licence.name,
                                        .quality = licence.quality,
                                        .type_game = licence.type_game,
                                        .license_id = licence.id,
                                        .time_to_expired = kLicenseMonths - 1});
  // An expired brand goes back to my_brands first, so that the lookup below finds it and extends
  // it.
  if (const auto ended = state.my_brands_expired.get(licence.id)) {
    add(state.my_brands, ended);
    state.my_brands_expired.remove(licence.id);
  }
  state.money -= licence.price;
  state.other_cost += licence.price;

  if (const auto owned = state.my_brands.get(licence.id)) {
    // The months left are kept: 5 left become 29.
    licence.time_to_end += kLicenseMonths;
    license_add_time_brand_message(state, *owned, licence);
  } else {
    // Set before the brand is added, so that a later purchase finds it by the licence's id.
    fresh->id = licence.id;
    add_own_brand(state, fresh);
    licence.time_to_end = kLicenseMonths;
    license_new_brand_message(state, *fresh, licence);
  }
}

}  // namespace company
