/*
 * Builds the base of the main scene. The menu controller is added first because it owns the panels
 * in which the other screens are placed, and those same panels are returned for later screens to
 * use.
 */
#include "app/main_screens.h"

#include "label_core/screens/score_panels.h"
#include "label_core/screens/slot_panel.h"
#include "label_main/screens/label_overview.h"
#include "label_main/screens/main_screen.h"

namespace app {

label::MainPanels& add_main_screens(engine::Scene& scene, label::LabelGame& game) {
  auto& menu = scene.add<label::QV_MenuController>(scene.root(), game);
  label::MainPanels& panels = menu.panels;
  scene.add<label::WytworniaInfoController>(panels.overview, game, panels);
  // Leaving the save panel goes back through the menu controller, which finishes the saving.
  scene.add<label::SaveLoadSystem>(
      panels.savepanel, game,
      label::SaveLoadSystem::Host{panels.savepanel, panels.menu.ExitSavePanel, [&menu] { menu.finish_saving(); }});
  // Added before the statistics, which take it as an argument. The panels' signal lets other
  // screens start the upload without knowing this controller.
  auto& upload = scene.add<label::ScoreUpload>(panels.popups, game, panels.menu.write_rank);
  panels.upload_score.connect([&upload] { upload.ExitPanelExitNewGame(); });
  scene.add<label::StatsController>(panels.StatsPanel, game, panels, upload);
  return panels;
}

}  // namespace app
