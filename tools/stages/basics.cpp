/*
 * Sets up the plainest label game and, on top of it, one that shows a message and a change of
 * cash.
 */
#include "label_core/rules/new_game.h"
#include "stages/stage.h"

namespace stages {
namespace {

const Stage kNewLabel("new-label", app::GameKind::kLabel, "a base game in its first month", [](app::Program& program) {
  label::start_new_game(program.label);
  program.scenes.load("MainScene");
});

const Stage kNotices("notices", app::GameKind::kLabel, "the message box and the cash pop-up",
                     [](app::Program& program) {
                       // Goes first, because the new game that it starts would replace the cash
                       // set below.
                       prepare("new-label", program);
                       program.label.label().cash = 2'500'000;
                       program.label.cash_changed();
                       program.label.show_message("You do not have enough money.");
                     });

}  // namespace
}  // namespace stages
