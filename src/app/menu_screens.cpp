/*
 * Puts together the start menu, the high scores, the loading of saves and the creation of a new
 * game. The menu is added first, since the others use its objects or report back to it through
 * callbacks.
 */
#include "app/menu_screens.h"

#include "label_core/screens/high_scores.h"
#include "label_core/screens/slot_panel.h"
#include "label_core/screens/world_creator.h"

namespace app {

label::QV_MENU& add_menu_screens(engine::Scene& scene, label::LabelGame& game) {
  auto& menu = scene.add<label::QV_MENU>(scene.root(), game);
  auto& high_scores = scene.add<label::HighScores>(scene.root(), game, menu.Particle_1);
  menu.bind("global_results", [&high_scores] { high_scores.global_results(); });
  // The same save system as in the main scene, but with no exit button named in its host; leaving
  // it runs the menu's own exit.
  scene.add<label::SaveLoadSystem>(
      menu.LoadObject, game,
      label::SaveLoadSystem::Host{.Panel = menu.LoadObject, .exit = [&menu] { menu.SaveExit(); }});
  // When a new game cannot be started, the reason is handed to the menu, which abandons the start.
  scene.add<label::QV_GameManager_Create>(scene.root(), game,
                                          [&menu](const std::string& reason) { menu.abandon_start(reason); });
  return menu;
}

}  // namespace app
