/*
 * Sets up company games, from a newly founded one to one that has run out of time. found() starts
 * the first campaign, and build_up() grows it by hiring, adding teams and brands, and playing real
 * rounds between projects that it publishes by hand. The later stages call prepare() with the name
 * "grown-company" and change its result, so that name and what build_up() leaves behind matter to
 * them too.
 */
#include <array>

#include "company_core/rules/new_game.h"
#include "company_core/rules/research.h"
#include "company_core/rules/round.h"
#include "company_core/rules/world.h"
#include "stages/stage.h"

namespace stages {
namespace {

using namespace company;

constexpr auto kCompany = app::GameKind::kCompany;
constexpr std::array kTeamNames{"Północna Gwiazda", "Pixel Husaria", "Nocna Zmiana", "Kuźnia Kodu"};
constexpr std::array kBrandNames{"Żelazna Przystań", "Księżycowa Studnia", "Rajd Wydm"};
// Indexed by project number / 3, so four entries cover numbers 0 to 11; build_up() goes up to 9.
constexpr std::array kSequels{"", " II", " III", ": Odrodzenie"};
constexpr std::array kGenres{0, 11, 12};
// Runs parallel to the brand names and genres: one index picks all three, so the arrays must keep
// the same length.
constexpr std::array kPlatforms{PlatformSlots{kPc, kPs3}, PlatformSlots{kMobile}, PlatformSlots{kXbox360, kPc, kPs3}};
constexpr int kPublishedGames = 7;

// CreateKampania() has to come first, since the campaign started here is taken from the list of
// campaigns.
void found(CompanyGame& game) {
  CreateKampania(game);
  start_campaign(game, *game.kampanie.nth(0));
}

// Clears the requests once the rounds are over, so that nothing the rounds asked for opens when a
// scene loads. A stage that wants a pop-up must therefore make its request afterwards.
void play(CompanyGame& game, int rounds) {
  for (int played = 0; played < rounds; ++played) next_round(game);
  game.requests = {};
}

// Takes the first free person of that job with a skill from 3 to 6; there must be one.
std::shared_ptr<Employers> hire(GameManager& state, int job) {
  const auto person = records_if(state.free_employers, [job](const Employers& each) {
                        return each.job == job && each.skill >= 3 && each.skill <= 6;
                      }).at(0);
  // Leaves the free pool before joining the staff, so the next call cannot hire the same person
  // again.
  state.free_employers.remove(person->id);
  add(state.my_employers, person);
  if (job == kDirector) add(state.directors, person);
  return person;
}

void add_team(GameManager& state, const char* name) {
  // The number grows with the teams already there: starting from none, the four teams get 7, 20,
  // 33 and 46.
  const auto team = state.make_team(name, std::to_string(7 + 13 * state.my_teams.size()));
  std::size_t slot = 0;
  for (const int job : {kProgrammer, kDesigner, kSoundman, kSpecialist}) {
    const auto person = team->members.at(slot++) = hire(state, job);
    // Both fields tie the person to the team; staff hired outside add_team() do not get them set
    // here.
    person->free = false;
    person->team_id = team->id;
  }
  // start_project() looks the team up in my_teams and publish() in teams, so it has to be in both.
  add(state.teams, team);
  add(state.my_teams, team);
  add(state.my_company().Teams, team);
}

void add_brand(GameManager& state, std::size_t number) {
  const auto brand =
      state.create(Brand{.name = kBrandNames.at(number), .quality = 4, .type_game = kGenres.at(number), .my = true});
  add(state.my_brands, brand);
  add(state.my_company().Brand, brand);
}

// The company's game of that number, counted from 0; brands and teams take turns.
std::shared_ptr<Game> start_project(GameManager& state, int number, int months) {
  // Number 7, for example, has turn 1 and sequel 7 / 3 = 2: "Księżycowa Studnia III", genre 11,
  // for mobile, with cover 52 and production costs of 184,000 + 7 * 36,000 = 436,000. As turn
  // stops at 2, the fourth team gets no project.
  const int turn = number % 3;
  const Brand& brand = *state.my_brands.nth(turn);
  Teams& team = *state.my_teams.nth(turn);
  const auto project = state.make_project({.name = brand.name + kSequels.at(static_cast<std::size_t>(number / 3)),
                                           .brand_id = brand.id,
                                           .team_id = team.id,
                                           .platforms_array = kPlatforms.at(static_cast<std::size_t>(turn)),
                                           .type_game = brand.type_game,
                                           .pegi = 1 + number % 5,
                                           .cover_background = std::to_string(3 + 7 * number),
                                           .reklama_choice = 3,
                                           .time_to_publish = months,
                                           .production_costs = 184'000 + Money{number} * 36'000,
                                           .marketing_cost = 120'000});
  // The team stays busy until publish() frees it.
  team.free = false;
  add(state.my_games, project);
  return project;
}

// Does by hand what takes a project to the market: the quality is set before set_potential_sold()
// runs on the title, then the team is freed and the title moves from the projects to the published
// games. The caller's pointer keeps the title alive between the two tables.
void publish(GameManager& state, const std::shared_ptr<Game>& title, int quality) {
  title->quality = quality;
  title->set_potential_sold(state);
  state.teams.at(title->team_id)->free = true;
  state.my_games.remove(title->id);
  state.release(title);
  add(state.my_games_publish, title);
  state.newest_game = title;
  // True until the first achievement is finished; the list of achievements must not be empty.
  state.first_game = !state.achivments.front().finish;
}

void build_up(CompanyGame& game) {
  GameManager& state = game.state;
  state.money = 14'000'000;
  state.company_level = 4;
  state.programmer_level = state.designer_level = state.projekt_level = state.personel_level = 4;
  state.finance_level = state.fans_level = state.tester_level = 3;
  state.maks_quality = 220;
  state.maks_director = state.unlocked_people = 2;
  state.time_to_end_sold = 8;
  state.android = state.xbox360 = state.ps3 = true;
  state.typeGame.at(kSports) = 1;
  for (const char* name : kTeamNames) add_team(state, name);
  // Five more people who join no team, one of each job, beside the sixteen that the teams have
  // taken.
  for (const int job : {kProgrammer, kDesigner, kSoundman, kSpecialist, kDirector}) hire(state, job);
  for (std::size_t number = 0; number < kBrandNames.size(); ++number) add_brand(state, number);

  // Each title is published before the next one starts, so its team is free again in time. The
  // qualities come to 150, 165, 180, 300, 210, 225 and 240. These 35 rounds and the 3 below decide
  // the date that the stage's description gives.
  for (int number = 0; number < kPublishedGames; ++number) {
    const auto title = start_project(state, number, 5);
    play(game, 5);
    publish(state, title, number == 3 ? 300 : 150 + 15 * number);
  }
  // Numbers 7, 8 and 9 fall to turns 1, 2 and 0, so the three projects left in production have a
  // team each.
  start_project(state, kPublishedGames, 3);
  start_project(state, kPublishedGames + 1, 7);
  play(game, 1);
  start_project(state, kPublishedGames + 2, 12);
  // Chosen before the last two rounds, so that they run with a technology selected; at least one
  // must be on offer.
  state.technology_actual_id = technologies_on_offer(state, 2).nth_id(0);
  play(game, 2);
  // Set last, because the rounds change the balance; the stage ends with this sum whatever they
  // earned or cost.
  state.money = 26'140'000;
}

const Stage kNewCompany("new-company", kCompany, "the first campaign in its first month", [](app::Program& program) {
  found(program.company);
  program.scenes.load("Message");
});

const Stage kGrownCompany("grown-company", kCompany,
                          "April 2018: staff, four teams, three brands, seven games out and three in production",
                          [](app::Program& program) {
                            found(program.company);
                            build_up(program.company);
                            program.scenes.load("Message");
                          });

const Stage kAwardedGame("awarded-game", kCompany, "the awards of the most decorated game", [](app::Program& program) {
  prepare("grown-company", program);
  // Sorts a list of its own, by number of awards, so that the front is the most decorated game.
  GameList games = program.company.state.games_publish.snapshot();
  sort_descending(games, [](const Game& title) { return title.awards.size(); });
  // The id goes in along with the create flag, and both come after prepare(), whose rounds end by
  // clearing all requests.
  program.company.requests.GameInfo_in_brand.id = games.front()->id;
  program.company.requests.Awards_controller_initialize_in_game.create = true;
});

const Stage kAchievement("company-achievement", kCompany, "the first achievement's pop-up", [](app::Program& program) {
  prepare("grown-company", program);
  program.company.state.temp7 = 0;
  program.company.requests.achivments_finish_initialize.create = true;
});

// Billions of cash, millions of fans and a staff of more than fifty, for boxes and lists at their widest.
const Stage kRichCompany("rich-company", kCompany, "the grown company with billions, millions of fans and 60 on staff",
                         [](app::Program& program) {
                           prepare("grown-company", program);
                           GameManager& state = program.company.state;
                           // Stops at 60 or when nobody is left to hire. Unlike hire(), it takes
                           // people whatever their job or skill and does not enter directors in
                           // the table of directors.
                           while (state.my_employers.size() < 60 && !state.free_employers.empty()) {
                             const auto person = state.free_employers.nth(0);
                             state.free_employers.remove(person->id);
                             add(state.my_employers, person);
                           }
                           state.money = 4'718'250'000;
                           state.fans = 12'345'678;
                         });

const Stage kLastMonth("company-in-2050", kCompany, "the grown company, out of time", [](app::Program& program) {
  prepare("grown-company", program);
  GameManager& state = program.company.state;
  // Rounds count months from the start of kFirstYear, so this is the first month of kFinalYear.
  // The year is a separate field and has to be brought level by the loop.
  state.round = (kFinalYear - kFirstYear) * kMonthsPerYear;
  // Each year turn that the jump passes over opens an account of its year for every company.
  while (state.actual_year < kFinalYear) {
    // The year moves on before CreateYear() is called, so accounts are opened for the years after
    // the current one, up to and including kFinalYear.
    ++state.actual_year;
    CreateYear(state);
  }
});

}  // namespace
}  // namespace stages
