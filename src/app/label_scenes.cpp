/*
 * Registers the label's menu and main scene with the loader. The main scene is put together in
 * order of dependence: the panels first, then the month controller, then the screens that use
 * them.
 */
#include "app/label_scenes.h"

#include "app/album_screens.h"
#include "app/artist_screens.h"
#include "app/goal_screens.h"
#include "app/main_screens.h"
#include "app/market_screens.h"
#include "app/menu_screens.h"
#include "app/month_screens.h"
#include "label_main/screens/hints.h"
#include "label_main/screens/notices.h"
#include "label_main/screens/tutorial.h"

namespace app {
namespace {

void build_main_scene(engine::Scene& scene, label::LabelGame& game) {
  label::MainPanels& panels = add_main_screens(scene, game);
  // Kept as a reference because the album and video screens both resume the month through it, so
  // it must be built before them.
  label::QV_NewRoundontroller& month = add_month_screens(scene, game, panels);
  add_artist_screens(scene, game, panels);
  add_goal_screens(scene, game, panels);
  add_investment_screens(scene, game, panels);
  add_album_screens(scene, game, panels, [&month] { month.resume_month(); });
  add_video_screens(scene, game, panels, [&month] { month.resume_month(); });
  add_market_screens(scene, game, panels);
  scene.add<label::TutorialManager>(panels.topmost, game);
  scene.add<label::TutoManager>(panels.topmost, game, panels);
  // Help is opened by a signal of the panels, so the code that raises it needs no access to this
  // object.
  auto& help = scene.add<label::Tutorial>(panels.popups);
  panels.open_paged_help.connect([&help] { help.open(); });
  scene.add<label::CashInfo>(scene.root(), game);
  scene.add<label::InfoPanel>(scene.root(), game);
}

}  // namespace

// Both builders keep a reference to the game, which must outlive the loader's use of them.
void define_label_scenes(engine::SceneLoader& scenes, label::LabelGame& game) {
  scenes.define("Menu", [&game](engine::Scene& scene) { add_menu_screens(scene, game); });
  scenes.define("MainScene", [&game](engine::Scene& scene) { build_main_scene(scene, game); });
}

}  // namespace app
