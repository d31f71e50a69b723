/*
 * A screen for one game that shows its box, its text lines and its brand, with a price panel that
 * starts hidden. The game is held by shared pointer, so the record outlives its removal from a
 * table.
 */
#pragma once

#include "company_products/screens/paged_box.h"
#include "engine/controller.h"

namespace company {

// The card of a released game, with the price selector of an own game on sale.
class GameInfo_in_brand final : public engine::Controller {
 public:
  explicit GameInfo_in_brand(CompanyGame& game);

  void click_select_price();
  void click_yes_select_price();
  void exit();

 private:
  void fill();
  void choose_price(int index);

  CompanyGame& game_;
  std::shared_ptr<Game> title_;
  int price_select_number = 0;

  PagedBox cover{this, "cover"};
  engine::Text name{this, "name"};
  engine::Array<engine::Text> lines{this, "lines", 9};
  engine::Text brand{this, "brand"};
  engine::Image brand_quality_image{this, "brand_quality_image"};
  engine::Button button_change_price{this, "button_change_price"};
  engine::Button button_awards{this, "button_awards"};
  engine::Panel select_price{this, "select_price", engine::kHidden};
  engine::Text price_to_select{this, "price_to_select"};
  // The lowest position is -1, so the value cannot serve as an array index unchecked.
  engine::Slider price_level{this, "price_level", {-1, 4, true}};
};

}  // namespace company
