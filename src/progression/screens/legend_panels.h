/*
 * Declares the announcement and the auction of a legendary album, which share one sheet of widgets
 * for the album's details. Each controller watches its own request flag in update() and keeps its
 * own prices, so an offer tried out in the announcement does not carry over. The auction lives in
 * one outer panel with three inner ones, for the bidding, the win and the loss.
 */
#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

// What both panels tell of a legendary album.
struct LegendSheet : engine::Group {
  using Group::Group;

  // Writes the price as the starting price; during an auction BuyLegends replaces that line on
  // each tick.
  void draw(const Legend& legend, const common::Numbers& numbers);

  engine::Image cover_background{this, "cover_background"};
  engine::Text cover_name{this, "cover_name"};
  engine::Text cover_title{this, "cover_title"};
  engine::Text sprzedanych{this, "sprzedanych"};
  engine::Text reputation{this, "reputation"};
  engine::Text Desc{this, "Desc"};
  engine::Text CurrentPrice{this, "CurrentPrice"};
};

// Announces an auction some months ahead.
class BuyLegendsINFO final : public engine::Controller {
 public:
  explicit BuyLegendsINFO(LabelGame& game);

 private:
  void update() override;

  LabelGame& game_;
  Money price = 0;  // an offer that binds nobody

  engine::Panel Panel{this, "Panel", engine::kHidden};
  LegendSheet sheet{this, "sheet"};
  engine::Text start_round{this, "start_round"};
  engine::Text YourPrice{this, "YourPrice"};
};

// The bidding against the clock, and the purchase.
class BuyLegends final : public common::FadingController {
 public:
  BuyLegends(LabelGame& game, MainPanels& panels);

 private:
  void update() override;

  void open(const Legend& legend);
  void increase();
  void licz();  // one tick
  void end_bidding();
  void buy();
  engine::Routine showtext2();
  void EXIT();
  void PanelClose();

  LabelGame& game_;
  // The album under the hammer, copied by open() and used again by buy().
  Legend legend_;
  // The going price, which rivals push up; the player's taps change only YourOffer.
  Money price = 0;
  Money YourOffer = 0;

  // Holds the three panels below; PanelClose() hides those but leaves this one as it is.
  engine::Panel Panel{this, "Panel", engine::kHidden};
  engine::Panel PanelStandart{this, "PanelStandart"};  // while the bidding runs
  engine::Panel PanelWin{this, "PanelWin", engine::kHidden};
  engine::Panel PanelLose{this, "PanelLose", engine::kHidden};
  LegendSheet sheet{this, "sheet"};
  engine::Text Release{this, "Release"};
  engine::Text YourPrice{this, "YourPrice"};
  // Serves as the auction's clock and moves in steps of 0.4, so it has to keep fractions.
  engine::Slider slider{this, "slider", {0, 100}};
  engine::Text showTextObj{this, "showTextObj", engine::kHidden};    // a rival's bid
  engine::Text showTextObj3{this, "showTextObj3", engine::kHidden};  // the purchase's result
  // Switched off for 1.5 seconds when the bidding ends, and again once it is pressed.
  engine::Button buyButton{this, "buyButton"};
  engine::Text WinMessage{this, "WinMessage"};
  engine::Text LoseMessage{this, "LoseMessage"};
};

}  // namespace label
