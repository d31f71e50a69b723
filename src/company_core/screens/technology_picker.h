#pragma once

#include <memory>
#include <string>

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// Chooses the item to research, or buys one outright. It is hidden until it is opened.
class TechnologyPicker final : public engine::Controller {
 public:
  explicit TechnologyPicker(CompanyGame& game);

  void click_technology();
  void click_technology_off();

 private:
  void update() override;
  void show_category(int category);
  void policz();
  void click_technology_start();
  void buy_technology();
  void buy_yes_technology();
  void tell(const std::string& text, bool asks);
  // The selected item, unless it is under research already.
  std::shared_ptr<Technology> new_choice() const;

  CompanyGame& game_;
  int select_technology_header = 0;

  engine::Text technology_header_name{this, "technology_header_name"};
  engine::Image technology_logo{this, "technology_logo"};
  engine::ListView technology_view{this, "technology_view"};
  engine::Text chosen_name_{this, "chosen_name"};
  engine::Text technology_description{this, "technology_description"};
  engine::Text technology_profit{this, "technology_profit"};
  engine::Panel communicat{this, "communicat", engine::kHidden};
  engine::Text communicat_text{this, "communicat_text"};
  engine::Button yes_button{this, "yes_button"};
  engine::Button no_button{this, "no_button"};
};

}  // namespace company
