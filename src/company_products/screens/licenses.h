#pragma once

#include "company_core/records/sorting.h"
#include "company_core/screens/cover_shelf.h"
#include "company_core/screens/question.h"
#include "engine/controller.h"

namespace company {

// Asks in `dialog` whether to buy the licence, or says why it cannot be bought.
void offer_license(Question& dialog, GameManager& state, License& licence, std::function<void()> on_bought);

// The licence market.
class License_Controller final : public engine::Controller {
 public:
  explicit License_Controller(CompanyGame& game);

  void sports_click() { choose_tab(true); }
  void films_click() { choose_tab(false); }

 private:
  enum Column : int { kName, kQuality, kPrice };

  void choose_tab(bool of_sports);
  void license_sort(int column);
  void instiate_license();
  void choose_licenses();  // the tab's licences, in the order of the whole table

  CompanyGame& game_;
  SortToggle descending{SortToggle::kAscending};
  engine::Button sports{this, "sports"};
  engine::Button films{this, "films"};
  engine::ListView list{this, "list"};
};

// The card of licence `temp`.
class popup_license_info_controller final : public engine::Controller {
 public:
  explicit popup_license_info_controller(CompanyGame& game);

  void click_buy();

 private:
  void fill();
  void create_view_license();

  CompanyGame& game_;
  std::shared_ptr<License> licence_;
  Table<Game> games_;
  SortToggle descending{SortToggle::kDescending};

  engine::Image license_logo{this, "license_logo"};
  engine::Text license_name{this, "license_name"};
  engine::Text license_quality{this, "license_quality"};
  engine::Image license_quality_sprite{this, "license_quality_sprite"};
  engine::Text license_price{this, "license_price"};
  engine::Array<engine::Text> lines{this, "lines", 4};
  CoverShelf covers{this, "covers", game_};
  engine::ListView list{this, "list"};
  Question popup_info_yes_no{this, "popup_info_yes_no"};
};

}  // namespace company
