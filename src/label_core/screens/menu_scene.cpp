/*
 * Builds the start menu before its helpers: the save slots live in the menu's LoadObject, and the
 * callbacks of both helpers hold a reference to the menu, which must outlive them.
 */
#include "label_core/screens/menu_scene.h"

#include "label_core/screens/slot_panel.h"
#include "label_core/screens/world_creator.h"

namespace label {

QV_MENU& build_menu_scene(engine::Scene& scene, LabelGame& game) {
  auto& menu = scene.add<QV_MENU>(scene.root(), game);
  scene.add<SaveLoadSystem>(menu.LoadObject, game,
                            SaveLoadSystem::Host{.Panel = menu.LoadObject, .exit = [&menu] { menu.SaveExit(); }});
  scene.add<QV_GameManager_Create>(scene.root(), game,
                                   [&menu](const std::string& reason) { menu.abandon_start(reason); });
  return menu;
}

}  // namespace label
