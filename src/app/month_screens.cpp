/*
 * Adds the screens of the label's economy and those that appear as a month passes, then the driver
 * that runs the month. The driver comes last because it takes references to the month's screens,
 * which therefore have to exist before it.
 */
#include "app/month_screens.h"

#include "label_main/screens/bank.h"
#include "label_main/screens/branches.h"
#include "label_main/screens/management.h"
#include "label_main/screens/year_summary.h"

namespace app {

label::QV_NewRoundontroller& add_month_screens(engine::Scene& scene, label::LabelGame& game,
                                               label::MainPanels& panels) {
  scene.add<label::BankInfo>(panels.Bank, game, panels);
  scene.add<label::WorldWideMenu>(panels.worldwide, game, panels);
  scene.add<label::YearSummary>(panels.popups, game, panels);
  // Shares its panel with the management screen added next, which takes it as an argument.
  auto& specialists = scene.add<label::EmploerSetInfo>(panels.MenuRight_ManagmentStudio, game);
  scene.add<label::ManagementStudio>(panels.MenuRight_ManagmentStudio, game, specialists);

  // Designated initialisers are evaluated in the order they are written, so this list also fixes
  // the order in which the five screens join the scene. Moving a line changes that order.
  const label::MonthScreens screens{
      .progress = scene.add<label::MonthProgress>(panels.month_layer, game),
      .inbox = scene.add<label::Inbox>(panels.month_layer, game, panels.topmost),
      .edition = scene.add<label::EditionOffer>(panels.month_layer, game),
      .ticker = scene.add<label::ChartTicker>(panels.ticker, game),
      .payout = scene.add<label::StreamingPayout>(panels.month_layer, game),
  };
  return scene.add<label::QV_NewRoundontroller>(panels.next_round, game, panels, screens);
}

}  // namespace app
