/*
 * Saves two different games in turn and then opens the menu, which needs the slots filled by then.
 */
#include "label_core/rules/new_game.h"
#include "label_core/rules/saves.h"
#include "stages/stage.h"

namespace stages {
namespace {

void save_games(app::Program& program) {
  label::LabelGame& game = program.label;
  label::start_new_game(game, {.label_name = "Night Shift Records", .logo = 2});
  game.state.tura = 38;
  game.label().level = 4;
  game.label().cash = 48'200'000;
  label::save(game, 0);

  // This reuses the same game object, so the first game has to be in slot 0 before this call
  // replaces its values.
  label::start_new_game(game, {.label_name = "WORLDWIDE MEGAWATT WAX COMPANY", .logo = 8});
  game.state.tura = 240;
  game.label().level = 10;
  game.label().cash = 1'499'000'000;
  label::save(game, 1);
  // The autosave slot gets the same month 240 game as slot 1.
  label::save(game, label::kAutosaveSlot);

  game.preferences().set("C4", 1);
  program.scenes.load("Menu");
}

const Stage kSavedGames("saved-games", app::GameKind::kLabel, "the start menu with saves and the 2000s unlocked",
                        save_games);

}  // namespace
}  // namespace stages
