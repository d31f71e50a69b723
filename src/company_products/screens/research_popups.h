/*
 * Declares two research screens: a ladder on which technology levels are listed, and a popup with
 * a picture and texts for one finished project.
 */
#pragma once

#include "company_core/company_game.h"
#include "company_core/screens/question.h"
#include "company_products/rules/technology_levels.h"
#include "engine/controller.h"

namespace company {

// The ladder of technology levels.
class SetTechLevel final : public engine::Controller {
 public:
  explicit SetTechLevel(CompanyGame& game);

  void click();

 private:
  // Inheriting the constructors of Group lets a Step be built just as a plain Group is; its
  // widgets then attach to it through `this`.
  struct Step : engine::Group {
    using Group::Group;

    engine::Button button{this, "button"};
    engine::Text header{this, "header"};
    engine::Text cost{this, "cost"};
    engine::Text fixed_cost{this, "fixed_cost"};
    engine::Panel bought{this, "bought"};
  };

  void set();

  CompanyGame& game_;
  // The length follows kTechnologySteps, so a new entry there also adds a Step here.
  engine::Array<Step> level{this, "level", static_cast<int>(kTechnologySteps.size())};
  Question yesnocom{this, "yesnocom"};
};

// Presents the oldest finished research that the player has not seen yet.
class technology_finish_popup final : public engine::Controller {
 public:
  explicit technology_finish_popup(CompanyGame& game);

 private:
  engine::Image area{this, "area"};
  engine::Text name{this, "name"};
  engine::Text description{this, "description"};
  engine::Text cytat{this, "cytat"};
};

}  // namespace company
