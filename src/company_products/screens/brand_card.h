#pragma once

#include "company_core/records/sorting.h"
#include "company_core/screens/cover_shelf.h"
#include "company_core/screens/question.h"
#include "engine/controller.h"

namespace company {

// The card of brand `temp5` of company `temp`.
class popup_brand_info_controller_best final : public engine::Controller {
 public:
  explicit popup_brand_info_controller_best(CompanyGame& game);

  void sprzedaj();  // sell
  void exit();

 private:
  void fill(const Company& owner);
  void instiate_list();

  CompanyGame& game_;
  std::shared_ptr<Brand> brand_;
  Table<Game> games_;
  SortToggle descending{SortToggle::kDescending};

  engine::Text header_name{this, "header_name"};
  engine::Image genre_image{this, "genre_image"};
  engine::Text rating{this, "rating"};
  engine::Image rating_sprite{this, "rating_sprite"};
  engine::Array<engine::Text> lines{this, "lines", 5};
  engine::Text wartosc{this, "wartosc"};  // value
  engine::Button button_sprzedaj{this, "button_sprzedaj"};
  engine::ListView list{this, "list"};
  Question communicat_yes_no{this, "communicat_yes_no"};
};

// The first covers and the titles of the player's brand `temp`. No control leads to it.
class popup_brand_info_controller final : public engine::Controller {
 public:
  explicit popup_brand_info_controller(CompanyGame& game);

 private:
  Table<Game> titles;
  CoverShelf covers;
  engine::Text text_ilosc{this, "text_ilosc"};
  engine::ListView list{this, "list"};
};

// Opens that summary when `temp_bool` is raised. No scene holds it.
class initialize_brand_list_game final : public engine::Controller {
 public:
  explicit initialize_brand_list_game(CompanyGame& game) : game_(game) {}

 private:
  void start() override;
  void update() override;

  CompanyGame& game_;
  engine::Copy<popup_brand_info_controller> popup_employers_instiate;
};

}  // namespace company
