#include "app/label_scenes.h"

#include "label_main/screens/notices.h"

namespace app {
namespace {

void build_menu(engine::Scene& /*scene*/, label::LabelGame& /*game*/) {}

void build_main_scene(engine::Scene& scene, label::LabelGame& game) {
  scene.add<label::CashInfo>(scene.root(), game);
  scene.add<label::InfoPanel>(scene.root(), game);
}

}  // namespace

void define_label_scenes(engine::SceneLoader& scenes, label::LabelGame& game) {
  scenes.define("Menu", [&game](engine::Scene& scene) { build_menu(scene, game); });
  scenes.define("MainScene", [&game](engine::Scene& scene) { build_main_scene(scene, game); });
}

}  // namespace app
