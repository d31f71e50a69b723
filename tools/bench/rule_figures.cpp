/*
 * Times four jobs of the rules, from creating a world to loading a save, once for each of the two
 * games. A table pairs each job's name and limit with the function that measures it, and
 * rule_figures crosses that table with the games, so one more row gives one more figure per game.
 * The functions get the subfolder named after their game and branch on the game only where the two
 * differ.
 */
#include "bench/figures.h"
#include "bench/late_games.h"
#include "company_core/rules/new_game.h"
#include "company_core/rules/round.h"
#include "label_core/rules/new_game.h"
#include "label_main/screens/month_driver.h"

namespace bench {
namespace {

using app::GameKind;
using benchmark::State;
using std::filesystem::path;

// The platform and the program are built before the loop and so stay out of the time; each
// iteration starts a new game in the same program.
void create_world(State& state, const path& /*data_folder*/, GameKind game) {
  fakes::FakePlatform platform;
  app::Program program(platform.services, game);
  for ([[maybe_unused]] auto _ : state) {
    if (game == GameKind::kLabel) {
      label::start_new_game(program.label);
    } else {
      company::start_free_game(program.company, {.company_name = "Alfa"});
    }
  }
}

// The label's month is driven by its screens, so their work is part of the figure.
label::QV_NewRoundontroller& open_label_month(app::Program& program) {
  // A finished album or video would pause the month for the player.
  program.label.state.PlytaInProductionUse = program.label.state.video_use = false;
  program.scenes.load(home_scene(GameKind::kLabel));
  program.scenes.frame(0);
  return *program.scenes.scene().find<label::QV_NewRoundontroller>();
}

void play_label_month(app::Program& program, label::QV_NewRoundontroller& month) {
  constexpr double kLongerThanAMonth = 4;
  month.NewRoundAction();
  // One frame of four seconds carries the driver past the end of the month. A month that pauses
  // halfway throws below instead of passing for a quick one.
  program.scenes.frame(kLongerThanAMonth);
  if (!month.between_months()) throw std::runtime_error("the month did not end");
}

void play_month(State& state, const path& data_folder, GameKind game) {
  LateGame late(data_folder, game);
  for ([[maybe_unused]] auto _ : state) {
    // Loading again, untimed, makes each iteration play the same month; without it the game would
    // move on and later iterations would measure other months.
    state.PauseTiming();
    load_game(late.program, game);
    label::QV_NewRoundontroller* month = game == GameKind::kLabel ? &open_label_month(late.program) : nullptr;
    state.ResumeTiming();
    if (month != nullptr) {
      play_label_month(late.program, *month);
    } else {
      company::next_round(late.program.company);
    }
  }
}

// Until its file is full the company game saves into a new slot, so this comes to a file of three late games.
void save(State& state, const path& data_folder, GameKind game) {
  LateGame late(data_folder, game);
  for ([[maybe_unused]] auto _ : state) save_game(late.program, game);
}

void load(State& state, const path& data_folder, GameKind game) {
  LateGame late(data_folder, game);
  for ([[maybe_unused]] auto _ : state) load_game(late.program, game);
}

struct RuleFigure {
  const char* name;
  double frames;
  void (*measure)(State&, const path&, GameKind);
};
constexpr auto kRuleFigures = std::to_array<RuleFigure>({
    {"creating the world", 1, create_world},
    {"a month of the late game", 0.25, play_month},
    {"saving the late game", 3, save},
    {"loading the late game", 3, load},
});

}  // namespace

Figures rule_figures(const path& folder) {
  Figures figures;
  for (const GameKind game : {GameKind::kLabel, GameKind::kCompany}) {
    for (const RuleFigure& each : kRuleFigures) {
      // The closure copies the row, the folder and the game, as it can run after this function has
      // returned.
      figures.push_back({name_of(game) + ": " + each.name, each.frames * kFrameMilliseconds,
                         [=](State& state) { each.measure(state, folder / name_of(game), game); }});
    }
  }
  return figures;
}

}  // namespace bench
