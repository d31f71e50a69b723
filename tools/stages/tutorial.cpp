/*
 * Prepares first games and feature hints by starting a game, or running another stage, and then
 * setting request flags on the label for the hints.
 */
#include "label_core/rules/new_game.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

void start_tutorial(app::Program& program) {
  label::start_new_game(program.label, {.tutorial = true});
  // One pass signs with producer false and one with true, which gives the two artists.
  for (const bool producer : {false, true}) sign_artist(program.label, producer, 3);
  program.scenes.load("MainScene");
}

const Stage kTutorial("tutorial", app::GameKind::kLabel, "a first game with the tutorial, two artists signed",
                      start_tutorial);

// As a player who lets months pass before the first album meets the guide.
const Stage kTutorialHints("tutorial-hints", app::GameKind::kLabel,
                           "a first game with the tutorial, and the golden-time and charts hints shown",
                           [](app::Program& program) {
                             start_tutorial(program);
                             // Assigns the whole value, so the two flags left out,
                             // VideoUnlockCreate and PopularityCreate, go back to their defaults.
                             program.label.requests.TutorialManager = {.GoldenTimeCreate = true,
                                                                       .BoxOfficeCreate = true};
                           });

const Stage kHints("hints", app::GameKind::kLabel, "all four feature hints", [](app::Program& program) {
  // The name is looked up when this stage runs, not when it registers, so the order of
  // registration does not matter.
  prepare("established-label", program);
  program.label.requests.TutorialManager = {
      .VideoUnlockCreate = true, .PopularityCreate = true, .GoldenTimeCreate = true, .BoxOfficeCreate = true};
  program.label.label().FirstTimeGoldenTime = program.label.label().FirstTimeBoxOffice = false;
});

}  // namespace
}  // namespace stages
