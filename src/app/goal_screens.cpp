#include "app/goal_screens.h"

#include "progression/screens/achievement_banner.h"
#include "progression/screens/achievements_panel.h"
#include "progression/screens/goal_manager.h"
#include "progression/screens/level_up.h"

namespace app {

void add_goal_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels) {
  scene.add<label::GoalManager>(panels.popups, game, panels);
  scene.add<label::AchievementsController>(panels.popups, game, panels);
  scene.add<label::LevelUp>(panels.topmost, game, panels);
  scene.add<label::AchievementBanner>(panels.topmost, game);
}

}  // namespace app
