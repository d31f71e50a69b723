/*
 * Adds the screens for goals, achievements and levels, and those for investments, to the panels of
 * the main scene. Screens in one panel are added in a fixed order, and state is shared through the
 * game and the panels passed to them.
 */
#include "app/goal_screens.h"

#include "progression/screens/achievement_banner.h"
#include "progression/screens/achievements_panel.h"
#include "progression/screens/auctions_panel.h"
#include "progression/screens/ceo_manager.h"
#include "progression/screens/goal_manager.h"
#include "progression/screens/legend_panels.h"
#include "progression/screens/level_up.h"
#include "progression/screens/marketing_panel.h"

namespace app {

void add_goal_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels) {
  scene.add<label::GoalManager>(panels.popups, game, panels);
  scene.add<label::AchievementsController>(panels.popups, game, panels);
  scene.add<label::LevelUp>(panels.topmost, game, panels);
  scene.add<label::AchievementBanner>(panels.topmost, game);
}

void add_investment_screens(engine::Scene& scene, label::LabelGame& game, label::MainPanels& panels) {
  // Made before CeoManager, which takes a reference to it; the two sit in different panels, so the
  // link has to be passed by hand.
  auto& training = scene.add<label::CeoTraining>(panels.PersonalUP, game, panels);
  scene.add<label::CeoManager>(panels.side_panel, game, panels, training);
  scene.add<label::MarketingController>(panels.marketing, game, panels);
  scene.add<label::AuctionsController>(panels.AuctionsPanel, game, panels);
  scene.add<label::BuyLegendsINFO>(panels.BuyLegendsINFOpanel, game);
  scene.add<label::BuyLegends>(panels.BuyLegend, game, panels);
}

}  // namespace app
