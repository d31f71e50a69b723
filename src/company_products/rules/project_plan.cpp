/*
 * Turns the choices of a `ProjectPlan` into a running project. Genres and free teams are stepped
 * through with the next and previous functions, and the advert class, the costs and the summary
 * are worked out afresh from the plan and the game state on each call. `summary_of` and
 * `create_game` both go through `draft_of`, so what is shown and what is made agree. The agency is
 * not part of the plan but sits in `state.temp9`, which has to name one before the advert cost is
 * asked for.
 */
#include "company_products/rules/project_plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace company {
namespace {

// Fills up the rows that have fewer than six steps. As the largest `Money` it keeps a row in
// ascending order, which the binary search in `reklama` needs, and no real spend reaches it.
constexpr Money kNever = std::numeric_limits<Money>::max();

// By company level: the spends at which the advert class rises by one.
constexpr std::array<std::array<Money, 6>, kMaxLevel> kAdvertSteps{{
    {1'000, 5'000, 15'000, 55'000, kNever, kNever},
    {5'000, 11'000, 15'000, 55'000, kNever, kNever},
    {5'000, 15'000, 25'000, 55'000, kNever, kNever},
    {15'000, 25'000, 45'000, 65'000, kNever, kNever},
    {35'000, 125'000, 145'000, 165'000, kNever, kNever},
    {55'000, 155'000, 195'000, 465'000, kNever, kNever},
    {155'000, 555'000, 795'000, 965'000, 1'965'000, 2'965'000},
    {155'000, 555'000, 795'000, 965'000, 3'965'000, 5'965'000},
    {155'000, 555'000, 795'000, 965'000, 3'965'000, 7'965'000},
    {155'000, 555'000, 795'000, 965'000, 3'965'000, 15'965'000},
}};

// In the order of the lines that `summary_of` builds; a label moved here without its line would
// head the wrong value.
constexpr std::array<const char*, kSummaryLines> summary_pl{"Platformy",
                                                            "Typ gry",
                                                            "Zespol",
                                                            "Czas produkcji",
                                                            "Planowana data ukończenia",
                                                            "Szacowany koszt produkcji",
                                                            "Wydatki na reklamę",
                                                            "Marka"};

constexpr int kBetaMonths = 5;

// `typeGame` holds the experience level of each genre, and 0 means locked. Publishing a game
// raises the level of its genre.
bool genre_unlocked(const GameManager& state, int genre) {
  return state.typeGame.at(static_cast<std::size_t>(genre)) > 0;
}

// Walks from `position`, itself included, until a free team turns up or the positions run out.
int free_team_from(const GameManager& state, int position, int direction) {
  for (; state.my_teams.has_position(position); position += direction) {
    if (state.my_teams.nth(position)->free) return position;
  }
  return -1;
}

// Starts one step beyond `position`, so the present team is passed over at first. The second
// search begins at the front whichever way the first one went. With teams 0 and 2 of three free, a
// step forward from 0 gives 2, and the next finds nothing further on and gives 0.
int free_team_or_first(const GameManager& state, int position, int direction) {
  const int found = free_team_from(state, position + direction, direction);
  return found >= 0 ? found : free_team_from(state, 0, 1);
}

// The agency's own price comes on top of the slider, so the total can exceed what the slider
// shows.
Money advert_cost(const GameManager& state, const ProjectPlan& plan) {
  return plan.reklama_slider + state.reklama.at(state.temp9)->cost;
}

// 5'000 for each platform and company level: three platforms at level 2 cost 30'000.
Money platform_charge(const GameManager& state, const ProjectPlan& plan) {
  return Money{5'000} * plan.ilosc_platform() * state.company_level;
}

// Needs the finished project, since the message carries its id and team. The three summary lines
// already hold their labels, so the template adds none. Dates are counted in rounds: six months
// planned in round 10 end in round 16, which puts the beta tests in round 11.
void announce(CompanyGame& game, const ProjectPlan& plan, const Game& project) {
  const auto summary = summary_of(game, plan);
  const std::string text = fmt::format(
      "Rozpoczeła się produkcja twojej gry, powinna potrwać {}\n\nBeta testy rozpoczną się: {}\n\nTytuł: "
      "{}\n\n{}\n\n{}\n\n{}",
      plan.time_text(), date_to_view(plan.time_set_production + game.state.round - kBetaMonths), plan.title,
      summary[kPlatformsLine], summary[kGenreLine], summary[kDateLine]);
  game.state.post(
      {plan.title + " : Produkcja rozpoczęta", "game", text, kProductionMessage, project.id, project.team_id});
}

}  // namespace

int ProjectPlan::ilosc_platform() const {
  return static_cast<int>(std::ranges::count_if(temp_platforms, [](int code) { return code != kNoPlatform; }));
}

bool ProjectPlan::has_platform(int code) const { return std::ranges::count(temp_platforms, code) > 0; }

// A platform that is switched off leaves its slot empty, and the next one switched on takes the
// first empty slot. The slots therefore need not be filled from the front, which is why
// `ilosc_platform` counts them one by one.
void ProjectPlan::toggle_platform(int code) {
  const bool was_on = has_platform(code);
  *std::ranges::find(temp_platforms, was_on ? code : kNoPlatform) = was_on ? kNoPlatform : code;
}

// Polish has another plural after 24 than after 6 or 12.
std::string ProjectPlan::time_text() const {
  return std::to_string(time_set_production) + (time_set_production == 24 ? " miesiące" : " miesięcy");
}

// Keeps one percent of the cash back: 250'000 allows 247'500. With little cash or debt the result
// is still `kSmallestSpend`, so it can be more than the cash.
Money largest_spend(const GameManager& state) { return std::max(state.money - state.money / 100, kSmallestSpend); }

// The position in the list is the platform code, so the order must stay in step with the codes.
// Code 0 is never researched and code 1 always is; a code outside the list makes `at` throw.
bool platform_researched(const GameManager& state, int code) {
  const std::array researched{false, true, state.android, state.xbox360, state.xone, state.ps3, state.ps4};
  return researched.at(static_cast<std::size_t>(code));
}

int next_type_game(const GameManager& state, int genre) {
  while (++genre < kGenreCount) {
    if (genre_unlocked(state, genre)) return genre;
  }
  return kStrategy;
}

// Stops before genre 0, which is returned below without asking whether it is unlocked.
int back_type_game(const GameManager& state, int genre) {
  while (--genre > 0) {
    if (genre_unlocked(state, genre)) return genre;
  }
  return kStrategy;
}

int next_free_team(const GameManager& state, int position) { return free_team_or_first(state, position, 1); }

int previous_free_team(const GameManager& state, int position) { return free_team_or_first(state, position, -1); }

// Writes the mark of every agency, so the former choice is cleared in the same pass.
void select_agency(GameManager& state, int id) {
  state.temp9 = id;
  // A loaded game still has the mark, but no longer the `temp9` that went with it.
  for (const auto& agency : state.reklama.values()) agency->selected = agency->id == id;
}

// The class is the number of steps that the spend has reached, and a spend equal to a step counts.
// At level 1, 4'999 gives class 1 and 5'000 gives class 2; below 1'000 it is 0. Levels outside the
// table are read as the nearest row.
int reklama(int company_level, Money total_spend) {
  const auto& steps = kAdvertSteps.at(static_cast<std::size_t>(std::clamp(company_level, 1, kMaxLevel) - 1));
  return static_cast<int>(std::ranges::upper_bound(steps, total_spend) - steps.begin());
}

// Only words the advice; the planned months stay as they are. A speed of 1 or less gives 24 months
// for any number of platforms. At speed 3, five platforms also give 24, while four give 12.
std::string time_estimate(const Teams& team, int platform_count) {
  const int speed = team.szybkosc_to_star();
  if (speed <= 1) {
    return "Potrzebujemy około 24 miesięcy na ukończenie tej gry, nasz zespół jest nieefektywny, zatrudnij nowych "
           "pracowników.";
  }
  if (platform_count >= 5 && speed <= 4) {
    return "Potrzebujemy około 24 miesięcy na ukończenie tej gry, nasz zespół jest zbyt powolny żeby opracować grę na "
           "tak dużą ilość systemów";
  }
  return "Potrzebujemy około 12 miesięcy na ukończenie tej gry";
}

std::array<std::string, kSummaryLines> summary_of(const CompanyGame& game, const ProjectPlan& plan) {
  const GameManager& state = game.state;
  const Teams& team = *state.my_teams.nth(plan.select_team);
  // Advertising is left out because it has a line of its own. At level 2, a team costing 3'000 a
  // month for six months on two platforms gives 40'000 + 18'000 + 20'000 = 78'000. Of these,
  // `create_game` takes just the platform part at once.
  const Money estimate =
      Money{20'000} * state.company_level + team.koszt() * plan.time_set_production + platform_charge(state, plan);
  std::array<std::string, kSummaryLines> lines{draft_of(state, plan).platform_list(),
                                               games_types(plan.genre),
                                               team.name,
                                               plan.time_text(),
                                               date_to_view(plan.time_set_production + state.round),
                                               game.money_conversion(estimate),
                                               game.money_conversion(advert_cost(state, plan)),
                                               state.my_brands.at(plan.brand_id)->name};
  for (std::size_t line = 0; line < lines.size(); ++line)
    lines.at(line).insert(0, fmt::format("{} : ", summary_pl.at(line)));
  return lines;
}

// Turns the team's position into its id, as positions may shift while the project runs. The advert
// class comes from the same total that is stored as the marketing cost.
Game draft_of(const GameManager& state, const ProjectPlan& plan) {
  return {.name = plan.title,
          .company_id = state.id_my_company,
          .brand_id = plan.brand_id,
          .team_id = state.my_teams.nth_id(plan.select_team),
          .platforms_array = plan.temp_platforms,
          .type_game = plan.genre,
          .pegi = plan.pegi_select,
          .cover_background = plan.cover_background,
          .reklama_choice = reklama(state.company_level, advert_cost(state, plan)),
          .time_to_publish = plan.time_set_production,
          .marketing_cost = advert_cost(state, plan)};
}

// The team stays occupied until `delete_project` frees it, on release or when the project is
// dropped. The news goes out last because it needs the id that `make_project` gives.
void create_game(CompanyGame& game, const ProjectPlan& plan) {
  GameManager& state = game.state;
  const auto project = state.make_project(draft_of(state, plan));
  add(state.my_games, project);
  state.my_teams.nth(plan.select_team)->free = false;
  state.money -= project->marketing_cost + platform_charge(state, plan);
  announce(game, plan, *project);
}

}  // namespace company
