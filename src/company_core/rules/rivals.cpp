/*
 * Creates the computer-run companies, invents their games and moves those games from production to
 * the market. CreateCompany has to run first, since the other steps pick companies by their
 * position in the state's table; the monthly and yearly rounds start at position 1 and leave out
 * position 0. New titles come from CreateGameNew and normally wait in games_produce until
 * games_method has counted them down. The starting games skip that wait and are booked as sold
 * straight away.
 */
#include "company_core/rules/rivals.h"

#include <array>

#include "company_core/rules/sales.h"

namespace company {
namespace {

struct RivalGroup {
  int companies;
  int lowest_level;
  int highest_level;
};
// Makes 22 rivals, each drawing its own level between the two bounds, both included.
constexpr auto kRivalGroups = std::to_array<RivalGroup>({{10, 1, 6}, {10, 7, 9}, {2, 10, 10}});

// The company levels from which a rival has its first, second and third team or brand.
constexpr std::array kTeamLevels{1, 6, 9};
// Both lists must rise, because the loops over them stop at the first level out of reach. The
// leading 1 gives each rival at least one team and one brand, which CreateGameNew draws from
// without a check.
constexpr std::array kBrandLevels{1, 5, 9};
constexpr int kProlificLevel = 7;
constexpr int kLeadingLevel = 8;

// By age rating, from 1.
constexpr auto kPlatformSets = std::to_array<PlatformSlots>({
    {kMobile, kXboxOne, kPs4, kPs3},
    {kPc, kXbox360, kMobile},
    {kXboxOne, kMobile, kPs3, kXbox360, kPc, kPs4},
    {kXbox360, kPc, kMobile},
});

// How many genres, counted from the first, a rival chooses among.
enum GenreRange : int { kMainGenres = 6, kAllGenres = kGenreCount };

std::string random_logo(CompanyGame& game) { return std::to_string(game.random().between(1, 99)); }

// The last line is included in the draw. Nothing compares the result with names already given, so
// two records can share one.
std::string random_name(CompanyGame& game, const char* resource, int last_line) {
  return game.texts().line(resource, game.random().between(1, last_line));
}

void add_teams(CompanyGame& game, Company& rival) {
  for (const int level : kTeamLevels) {
    if (rival.level_company < level) return;
    // Drawn in its own statement to fix the order of the two random draws; the order in which a
    // call's arguments are evaluated is unspecified.
    const std::string name = random_name(game, "teams", 159);
    const auto team = game.state.make_team(name, random_logo(game));
    add(rival.Teams, team);
    add(game.state.teams, team);
  }
}

// Each further brand is two points weaker: level 10 gives qualities 10, 8 and 6, level 5 gives 5
// and 3. The level thresholds keep the result at 1 or more.
void add_own_brands(CompanyGame& game, Company& rival) {
  int quality = rival.level_company;
  for (const int level : kBrandLevels) {
    if (rival.level_company < level) return;
    add(rival.Brand, game.state.create(Brand{.name = random_name(game, "titles", 799), .quality = quality}));
    quality -= 2;
  }
}

void add_licensed_brand(CompanyGame& game, Company& rival) {
  const auto licence = game.draw_from(game.state.license);
  add(rival.Brand,
      game.state.create(Brand{.name = licence->name, .quality = licence->quality, .license_id = licence->id}));
}

void create_company(CompanyGame& game, int level) {
  const std::string name = random_name(game, "company", 69);
  const auto rival = game.state.create(
      Company{.name = name, .logo = random_logo(game), .money = Money{level} * 1'000'000, .level_company = level});
  add_teams(game, *rival);
  add_own_brands(game, *rival);
  if (level == kMaxLevel) add_licensed_brand(game, *rival);
  // About one chance in four (199 of 799), on top of the brand that the top level brings, so a top
  // rival can end up with two licensed brands.
  if (game.random().between(1, 799) <= 199) add_licensed_brand(game, *rival);
  add(game.state.company, rival);
}

std::shared_ptr<Game> CreateGameNew(CompanyGame& game, const Company& rival, GenreRange genres) {
  GameManager& state = game.state;
  engine::Random& random = game.random();
  const auto brand = game.draw_from(rival.Brand);

  Game title{.company_id = rival.id, .brand_id = brand->id, .release_date = state.actual_year};
  title.team_id = game.draw_from(rival.Teams)->id;
  title.name = random_name(game, "titles", 499);
  int cover = random.between(1, 19);
  title.pegi = random.between(1, 4);
  // Ratings 1 to 4 map to indexes 0 to 3, so the table needs an entry for each rating; at() throws
  // if one is missing.
  title.platforms_array = kPlatformSets.at(static_cast<std::size_t>(title.pegi - 1));
  title.reklama_choice = random.between(1, 4);
  // A licensed brand dictates the genre and replaces the cover drawn above; otherwise the genre
  // comes from the caller's range.
  if (const auto licence = state.license.get(brand->license_id)) {
    title.type_game = licence->type_game;
    cover = random.below(licence->cover_start, licence->cover_end);
  } else {
    title.type_game = random.below(0, int{genres});
  }
  title.cover_background = std::to_string(cover);
  title.time_to_end_sale = random.between(state.company_level, 11);
  // The upper bound is left out: a brand of quality 5 gives 120 to 149.
  title.quality = random.below(24 * brand->quality, 30 * brand->quality);

  const Money level = rival.level_company;
  const Money advert = title.reklama_choice;
  title.production_costs = random.below(8'000, 90'000) * level * level;
  // The advert choice counts cubed: choice 4 at level 10 multiplies the drawn sum by 640, choice 1
  // by only 10.
  title.marketing_cost = random.below(12'000, 110'000) * advert * advert * advert * level;
  title.time_to_publish = random.below(0, 10);
  title.set_potential_sold(state);
  return state.create(std::move(title));
}

// The returned reference stays usable because games_produce keeps the project, which lets a caller
// adjust it afterwards.
Game& start_project(CompanyGame& game, int company_position, GenreRange genres) {
  const auto project = CreateGameNew(game, *game.state.company.nth(company_position), genres);
  add(game.state.games_produce, project);
  return *project;
}

void publish_at_once(CompanyGame& game, const Company& rival, GenreRange genres) {
  const auto title = CreateGameNew(game, rival, genres);
  title->time_to_publish = 0;
  game.state.release(title);
  // A potential of 100 books 30,000 copies. record_sale writes to the company's newest year, so
  // the rival needs a year record before this runs.
  record_sale(game.state, *title, Count{3} * title->potential_sold * title->potential_sold);
}

}  // namespace

void CreateCompany(CompanyGame& game) {
  for (const RivalGroup& group : kRivalGroups) {
    for (int made = 0; made < group.companies; ++made) {
      create_company(game, game.random().between(group.lowest_level, group.highest_level));
    }
  }
}

void publish_starting_games(CompanyGame& game) {
  const int companies = game.state.company.size();
  for (int position = companies - 3; position < companies; ++position) {
    const Company& rival = *game.state.company.nth(position);
    publish_at_once(game, rival, kMainGenres);
    if (rival.level_company >= kProlificLevel) publish_at_once(game, rival, kAllGenres);
  }
}

void NewGamesRound(CompanyGame& game) {
  start_project(game, game.random().below(1, game.state.company.size() - 1), kAllGenres);
}

// Gives each rival one project, or two from kProlificLevel. The first one found at kLeadingLevel
// or above gets two more, four in all, and sets off one extra project for a company at positions 1
// to 8.
void CreateGamesCompany(CompanyGame& game) {
  bool leader_found = false;
  for (int position = 1; position < game.state.company.size(); ++position) {
    const int level = game.state.company.nth(position)->level_company;
    start_project(game, position, kMainGenres);
    if (level >= kProlificLevel) start_project(game, position, kMainGenres);
    if (level < kLeadingLevel || leader_found) continue;

    leader_found = true;
    start_project(game, position, kMainGenres);
    // Longer than CreateGameNew ever draws, which is at most 9, so this title comes out after the
    // rest of the batch.
    start_project(game, position, kMainGenres).time_to_publish = 15;
    start_project(game, game.random().below(1, 9), kMainGenres);
  }
}

void games_method(GameManager& state) {
  // Loops over a snapshot because finished projects are removed from the table on the way.
  for (const auto& project : state.games_produce.snapshot()) {
    // Counts down before testing, so 0 and 1 both go on sale at the next call, and 15 at the
    // fifteenth.
    if (--project->time_to_publish > 0) continue;
    project->time_to_publish = 0;
    state.release(project);
    state.games_produce.remove(project->id);
  }
}

}  // namespace company
