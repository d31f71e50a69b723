#pragma once

#include "company_core/screens/game_box.h"
#include "company_core/screens/research_progress.h"
#include "company_core/screens/round_summary.h"
#include "company_core/screens/technology_picker.h"

namespace company {

// The company at a glance, beside every scene, with the way to the next round, to research and to management.
class Right_panel final : public engine::Controller {
 public:
  Right_panel(CompanyGame& game, engine::Panel& managment_panel, New_round& round_summary, TechnologyPicker& picker);

  void click_new_round();
  void open_managment();
  void close_managment();  // for the management panel's close control

 private:
  void start() override;
  void update() override;
  void show_figures();
  void game_click();

  CompanyGame& game_;
  engine::Panel& managment;
  New_round& new_round_panel;

  engine::Text company_name{this, "company_name"};
  engine::Image company_logo{this, "company_logo"};
  engine::Text money{this, "money"};
  engine::Text level_company_text{this, "level_company_text"};
  engine::Text fans_company_text{this, "fans_company_text"};
  engine::Text costs_company_text{this, "costs_company_text"};
  engine::Text round{this, "round"};
  GameBox cover{this, "cover", engine::kHidden};
  ResearchProgress research_{this, "research"};
};

}  // namespace company
