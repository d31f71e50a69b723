#include "label_core/rules/new_game.h"
#include "stages/label_albums.h"
#include "stages/stage.h"

namespace stages {
namespace {

const Stage kTutorial("tutorial", app::GameKind::kLabel, "a first game with the tutorial, two artists signed",
                      [](app::Program& program) {
                        label::start_new_game(program.label, {.tutorial = true});
                        for (const bool producer : {false, true}) sign_artist(program.label, producer, 3);
                        program.scenes.load("MainScene");
                      });

const Stage kHints("hints", app::GameKind::kLabel, "all four feature hints", [](app::Program& program) {
  prepare("established-label", program);
  program.label.requests.TutorialManager = {
      .VideoUnlockCreate = true, .PopularityCreate = true, .GoldenTimeCreate = true, .BoxOfficeCreate = true};
  program.label.label().FirstTimeGoldenTime = program.label.label().FirstTimeBoxOffice = false;
});

}  // namespace
}  // namespace stages
