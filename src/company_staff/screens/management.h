/*
 * Two controllers are declared here. One holds the tab buttons, their views, which start hidden,
 * and a function to open each tab; the other keeps a selected position with an image and texts to
 * show it.
 */
#pragma once

#include "company_staff/screens/management_tabs.h"

namespace company {

// The management panel: five tabs, the headquarters button, and the dialog that they share.
class Managment final : public engine::Controller {
 public:
  Managment(CompanyGame& game, std::function<void()> close);

  // kTabCount must stay last. Its value, 5, sizes the openers, the buttons and the views alike, so
  // a new tab goes before it and all three grow together.
  enum Tab : int { kFinance, kSales, kStaff, kBank, kBoard, kTabCount };

  void siedziba_select();

 private:
  void start() override;
  void update() override;
  void pokaz(int tab);  // show

  CompanyGame& game_;
  SortToggle descending{SortToggle::kAscending};
  std::array<std::function<void()>, kTabCount> openers_;
  Bank* bank_ = nullptr;
  engine::Array<engine::Button> tabs{this, "tabs", kTabCount};
  engine::Array<engine::Panel> views{this, "views", kTabCount, engine::kHidden};
  Question comunnicat_yes_no{this, "comunnicat_yes_no"};
};

// The headquarters picker.
class siedziba final : public engine::Controller {
 public:
  explicit siedziba(CompanyGame& game);

 private:
  void set(int position);
  void exit();

  CompanyGame& game_;
  int select = 0;
  engine::Image star{this, "star"};
  engine::Text place{this, "place"};
  engine::Text cost{this, "cost"};
  engine::Text profit{this, "profit"};
  engine::Panel current{this, "current"};
};

}  // namespace company
