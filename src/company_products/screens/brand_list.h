/*
 * Declares the pop-up that founds a brand and the list that shows the player's brands. The list is
 * given the pop-up on construction, so the pop-up has to be made first.
 */
#pragma once

#include "company_core/company_game.h"
#include "company_core/records/sorting.h"
#include "engine/controller.h"

namespace company {

// The pop-up that founds a brand.
class Brand_controller final : public engine::Controller {
 public:
  explicit Brand_controller(CompanyGame& game);

  void show_brandpoup();
  void hide_brandpoup() { brand_poup.hide(); }
  void titles_load_refresh();
  void accept();

 private:
  void choose(int genre);

  CompanyGame& game_;
  // Changed through `choose`, which also updates the label and the picture.
  int select_type = kStrategy;
  engine::Panel brand_poup{this, "brand_poup", engine::kHidden};
  engine::InputField brand_name{this, "brand_name"};
  engine::Text type_game{this, "type_game"};
  engine::Image genre_image{this, "genre_image"};
};

// The player's brands.
class BrandNew_Controller final : public engine::Controller {
 public:
  BrandNew_Controller(CompanyGame& game, Brand_controller& founder);

 private:
  // `license_sort` compares these with the plain column number it receives, so their order must
  // match the numbering of the sort buttons.
  enum Column : int { kName, kQuality, kTitles, kSold };

  void update() override;
  void license_sort(int column);
  void instiate_license();

  CompanyGame& game_;
  SortToggle descending{SortToggle::kAscending};
  engine::ListView list{this, "list"};
};

}  // namespace company
