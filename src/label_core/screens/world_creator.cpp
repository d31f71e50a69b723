/*
 * Uses up the CreateGame flag before filling the world, so a resource failure is reported once and
 * not tried again.
 */
#include "label_core/screens/world_creator.h"

#include <utility>

#include "label_core/rules/new_game.h"

namespace label {

void QV_GameManager_Create::update() {
  if (!std::exchange(game_.state.CreateGame, false)) return;
  try {
    GOGO(game_);
    load_scene("MainScene");
  } catch (const engine::ResourceError& error) {
    failed_(error.what());
  }
}

}  // namespace label
