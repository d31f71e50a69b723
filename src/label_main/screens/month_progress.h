#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// The panel that covers the main screen while a month passes. The month driver fills and moves it.
class MonthProgress final : public common::FadingController {
 public:
  explicit MonthProgress(LabelGame& game) : FadingController("MonthProgress"), game_(game) {}

  // Draws a quote and starts the bar at 1.
  void open();
  void close();

  void show_running_cost(Money cost);
  void announce_auction();
  void preview_tax();
  void announce_headquarters();
  void announce_ceremony();

  engine::Panel NewRoundPanel{this, "NewRoundPanel", engine::kHidden};
  engine::Slider slider_procent{this, "slider_procent", {0, 100, true}};
  engine::Text showTextObjtext{this, "showTextObjtext"};  // the month's caption
  engine::Image logo{this, "logo"};
  engine::Text cytat{this, "cytat"};  // the quote

  engine::Panel CostWytworniaObj{this, "CostWytworniaObj", engine::kHidden};
  engine::Text NewRoundCost{this, "NewRoundCost"};
  engine::Panel TaxObject{this, "TaxObject", engine::kHidden};
  engine::Text TaxObjectText{this, "TaxObjectText"};
  engine::Panel GrammyMessage{this, "GrammyMessage", engine::kHidden};
  engine::Text GrammyText{this, "GrammyText"};
  engine::Panel showTextObj_auction{this, "showTextObj_auction", engine::kHidden};
  engine::Text showTextObjtext_auction{this, "showTextObjtext_auction"};                    // when it starts
  engine::Text showTextObjtext_auction2_auction{this, "showTextObjtext_auction2_auction"};  // what is sold

  engine::Panel showTextObj2A{this, "showTextObj2A", engine::kHidden};  // the notice of a new headquarters
  engine::Text showTextObj2TextA{this, "showTextObj2TextA"};
  engine::Image showTextObj2imgA{this, "showTextObj2imgA"};

 private:
  LabelGame& game_;
};

}  // namespace label
