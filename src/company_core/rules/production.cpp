/*
 * Moves each project of the player one month forward and reports at fixed points of its countdown.
 * For each project my_games_method runs work_on, which lowers the countdown, books the cost and
 * raises quality, and then report_on, which picks the message for the months now left. The test
 * reports blur the quality with state.random, an error shared by all projects; draw_testers_error
 * renews it after the loop, so this month's reports still use the earlier draw.
 */
#include "company_core/rules/production.h"

#include <fmt/core.h>

#include <algorithm>

namespace company {
namespace {

// Months of production left when each report comes.
constexpr int kAlphaMonth = 5;
constexpr int kBetaMonth = 2;
constexpr int kTeamReportMonth = 1;

// Keeps a weak team from standing still or making the game worse.
constexpr int kLeastQualityGain = 2;

// The rating shown here includes the testers' error. The final report rates the bare quality, so
// the two can differ for the same game.
std::string test_result(const GameManager& state, const Game& project, const char* stage) {
  return fmt::format("Tytuł:  {} ({} 0.{}) \n\nOcena:  {}", project.name, stage, project.version,
                     quality_to_rating2(project.quality + state.random));
}

std::string beta_header(const Game& project, const char* subject) {
  return fmt::format("{}  (beta 0.{})  :  {}", project.name, project.version, subject);
}

// The version goes up before the text is built. The three test reports each do this, so a game
// that gets them all goes through three version numbers.
void game_alpha_test_message(GameManager& state, Game& project) {
  ++project.version;
  const std::string text =
      "Dział testów otrzymał właśnie jedną z pierwszych grywalnych wersji gry. Na tym etapie produkcji gra może "
      "posiadać liczne błędy więc nie należy przykładać szczególnej wagii do oceny naszego działu testów.\n\n";
  state.post({project.name + ":  Wersja alpha przekazana do działu testów", "test",
              text + test_result(state, project, "alpha"), kTestMessage, project.id, project.team_id});
}

void game_beta_test_message(GameManager& state, Game& project) {
  ++project.version;
  const std::string text =
      "Produkcja zbliża się do końca. Nasi beta testerzy otrzymali stabilną wersję produktu. Na tym etapie wyłapywane "
      "są błędy związane z różnymi środowiskami i warunkami pracy programu. Ocena testerów powinna być już zbliżona do "
      "końcowej oceny produktu. \n\n";
  state.post({beta_header(project, "Wersja beta wydana!"), "test", text + test_result(state, project, "beta"),
              kTestMessage, project.id, project.team_id});
}

// Gives the programmer if there is one, otherwise the designer, otherwise null. An empty slot
// still holds a record, with the name "N/A", so the name is tested and not the pointer. The result
// belongs to the team.
const Employers* spokesperson(const Teams& team) {
  for (const TeamSlot slot : {kProgrammerSlot, kDesignerSlot}) {
    if (team.members[slot]->name != "N/A") return team.members[slot].get();
  }
  return nullptr;
}

void game_infoTeam_message(GameManager& state, Game& project, const Teams& team) {
  ++project.version;
  const std::string header = beta_header(project, "Informacja od zespołu");
  const std::string opening = "Kolejna wersja testowa gry została przekazana do naszego działu testów. \n\n";
  const std::string result = test_result(state, project, "beta");

  // With a spokesperson the message is signed by that member and carries the member's skill and
  // name; without one it carries the team's id and advises the player to fill both slots.
  if (const Employers* member = spokesperson(team)) {
    const std::string speaker = fmt::format("{} ({})", member->name, team.name);
    const std::string text = fmt::format("{}{}: {}\n\n{}", opening, speaker, project.more_time_check(state), result);
    state.post({header, "employer", text, kTeamMemberMessage, project.id, member->skill, speaker});
  } else {
    const std::string advice =
        "Dodaj do zespołu programistę i grafika wtedy jakość tworzonych produktów powinna ulec znacznej poprawie. \n\n";
    state.post({header, "game", opening + advice + result, kProductionMessage, project.id, project.team_id});
  }
}

void game_rtm_message(GameManager& state, const Game& project, const Teams& team) {
  const std::string text = fmt::format(
      "Gratulacje! Twoja gra została właśnie ukończona. Produkt został uznany przez zespół {} za stabilny i gotowy do "
      "wypuszczenia na rynek.\n\nTytuł:  {} (RTM 1.{}) \n\nOcena:  {}",
      team.name, project.name, project.rtm_version, project.quality_to_rating());
  state.post(
      {project.name + ":  Wersja finalna (RTM)!", "game", text, kProductionMessage, project.id, project.team_id});
}

void work_on(CompanyGame& game, Game& project, const Teams& team) {
  const int level = game.state.company_level;
  // The higher the company's level, the more a team must deliver: twice the level is always taken
  // off, and a random part that grows with the level comes on top.
  const int setback = game.random().below(0, 2 * level);
  --project.time_to_publish;
  project.production_costs += team.koszt();
  // The limit is tested before the gain, so the last gain may go past it: with a limit of 100, a
  // game at 99 that gains 10 ends at 109.
  if (project.quality < game.state.maks_quality) {
    // At level 3 with a setback of 4, work of 20 gives 20 - 6 - 4 = 10. Work of 7 would give -3
    // and is raised to 2.
    project.quality += std::max(team.games_work() - 2 * level - setback, kLeastQualityGain);
  }
}

void report_on(GameManager& state, Game& project, const Teams& team) {
  // The four report months differ, so a project gets at most one report per call. A project begun
  // with fewer than six months never reaches the alpha report.
  const int left = project.time_to_publish;
  if (left == kAlphaMonth) game_alpha_test_message(state, project);
  // A project with add_time set goes without the beta report but still gets the later ones.
  if (left == kBetaMonth && !project.add_time) game_beta_test_message(state, project);
  if (left == kTeamReportMonth) game_infoTeam_message(state, project, team);
  if (left == 0) game_rtm_message(state, project, team);
}

// A small company's testers are all alike; in a larger one the error narrows with their level, and stays put above 5.
void draw_testers_error(CompanyGame& game) {
  GameManager& state = game.state;
  const bool small_company = state.company_level <= 3;
  // Returning here keeps the last error drawn. The formula below would reach 0 at tester level 7
  // and turn negative after that, which is no usable range.
  if (!small_company && state.tester_level > 5) return;
  // Tester level 2 gives a spread of 50 and level 5 gives 20, the same as in a small company.
  const int spread = small_company ? 20 : 70 - 10 * state.tester_level;
  state.random = game.random().below(-spread, spread);
}

}  // namespace

void my_games_method(CompanyGame& game) {
  for (const auto& project : game.state.my_games.values()) {
    // The project's team must still be in my_teams, even when the project has no work left.
    const Teams& team = *game.state.my_teams.at(project->team_id);
    // Without this test the countdown would fall below 0 and a finished game would go on costing
    // money.
    if (project->time_to_publish >= 1) work_on(game, *project, team);
    // Comes after the work, so the report sees the new countdown: a project that enters the month
    // with 6 left gets its alpha report now.
    report_on(game.state, *project, team);
  }
  draw_testers_error(game);
}

}  // namespace company
