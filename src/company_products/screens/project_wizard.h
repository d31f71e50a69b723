/*
 * Declares the wizard's controller, with one panel per step and the widgets of all steps side by
 * side. The plan gathers the answers, while `step` decides which panel shows and what the inner
 * arrows change. The outer buttons only move `step` by one.
 */
#pragma once

#include "company_core/screens/cover_shelf.h"
#include "company_core/screens/question.h"
#include "company_products/rules/project_plan.h"
#include "company_products/screens/paged_box.h"
#include "engine/controller.h"

namespace company {

// The nine steps from a brand to a new project.
class create_games_controller final : public engine::Controller {
 public:
  explicit create_games_controller(CompanyGame& game);

  void open_popup();
  void close_popup();
  void click_button_next() { show_step(step + 1); }
  void click_button_back() { show_step(step - 1); }
  // The inner arrows are shared by several steps; change_value picks the setting from the current
  // step and ignores them elsewhere.
  void click_internal_next() { change_value(1); }
  void click_internal_back() { change_value(-1); }
  void platform_click(int code);
  void titles_load_refresh();
  void slider_changed();
  void accept();

 private:
  // The order is the order of the screens, and counting from 1 lets kSummary serve as the number
  // of steps for `steps` and `progress`. A new step also needs a heading in kHeaders at the same
  // place.
  enum Step : int { kBrand = 1, kTitle, kGenre, kPlatforms, kTeam, kAge, kTime, kAdvert, kSummary };

  void update() override;

  void show_step(int number);
  void enter_step();
  void change_value(int direction);
  void draw_choices();
  void draw_brand();
  void draw_advert();
  void draw_summary();

  // Must stay above `preview`, which takes this reference in its own initializer; members are
  // initialized in order of declaration.
  CompanyGame& game_;
  ProjectPlan plan_;
  int step = kBrand;

  engine::Panel popup{this, "popup", engine::kHidden};
  Question error{this, "error"};
  engine::Text header{this, "header"};
  engine::Slider progress{this, "progress", {0, kSummary, true}};
  engine::Array<engine::Panel> steps{this, "steps", kSummary};
  engine::Button back{this, "back"};
  engine::Button next{this, "next"};
  engine::Button accept_button{this, "accept_button"};

  engine::ListView brands{this, "brands"};
  engine::Text brand_name{this, "brand_name"};
  CoverShelf preview{this, "preview", game_};
  engine::InputField title{this, "title"};
  engine::Image title_cover{this, "title_cover"};
  engine::Image genre_image{this, "genre_image"};
  engine::Image genre_stars{this, "genre_stars"};
  engine::Text genre_name{this, "genre_name"};
  // Sized by the highest platform code, as code c is kept at index c - 1.
  engine::Array<engine::Button> platforms{this, "platforms", kPs4};
  engine::Array<engine::Panel> locks{this, "locks", kPs4};
  engine::Image team_logo{this, "team_logo"};
  engine::Image team_stars{this, "team_stars"};
  engine::Text team_name{this, "team_name"};
  engine::Image pegi{this, "pegi"};
  engine::Text time{this, "time"};
  engine::Text estimate{this, "estimate"};
  engine::ListView agencies{this, "agencies"};
  // Both ends are equal at first; open_popup raises the maximum to what the player can spend.
  engine::Slider spend{this, "spend", {kSmallestSpend, kSmallestSpend, true}};
  engine::Text spend_text{this, "spend_text"};
  engine::Text agency_name{this, "agency_name"};
  engine::Image agency_stars{this, "agency_stars"};
  engine::Text agency_cost{this, "agency_cost"};
  PagedBox cover{this, "cover", PagedBox::kWrap};
  engine::Text summary_title{this, "summary_title"};
  engine::Array<engine::Text> summary{this, "summary", kSummaryLines};
};

}  // namespace company
