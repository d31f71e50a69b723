/*
 * Declares the chart screen, whose two enums serve as tab numbers and as indexes into the table of
 * lists. The chosen market and period are kept here, so changing one keeps the other.
 */
#pragma once

#include "albums/rules/charts.h"
#include "albums/screens/chart_rows.h"
#include "albums/screens/tabs.h"
#include "engine/controller.h"
#include "label_core/screens/main_panels.h"

namespace label {

// The top lists of the three markets, each for three periods.
class BoxOfficeController final : public engine::Controller {
 public:
  enum Market : int { kAlbums, kSingles, kStreams };
  // The values also index MarketPage::charts, so a new order here must be repeated there.
  enum Period : int { kLastRound, kCurrentYear, kLastYear };

  BoxOfficeController(LabelGame& game, MainPanels& panels);

  void select_market(int market);
  void select_period(int period);

  Tabs markets{this, "markets", 3};
  Tabs periods{this, "periods", 3};
  engine::Text HeadTextSold{this, "HeadTextSold"};
  engine::Widget HeadPanel{this, "HeadPanel"};
  engine::Widget HeadPanel2{this, "HeadPanel2"};
  engine::Panel Lista{this, "Lista"};  // the table
  ChartRows rows{this, "rows", kChartPlaces};
  engine::Scrollbar scrool{this, "scrool"};
  // Shown exactly when Lista is not, once show_table() has run.
  engine::Panel NotAvaiable{this, "NotAvaiable", engine::kHidden};

 private:
  void update() override;
  void Open();
  void show_table(bool available);
  engine::Color chosen_color() const;

  LabelGame& game_;
  int market_ = kAlbums;
  // Open() replaces this first value before anything is drawn.
  int period_ = kLastYear;
};

}  // namespace label
