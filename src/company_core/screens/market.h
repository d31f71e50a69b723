#pragma once

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// The way to the company ranking and to the yearly chart of games.
class Market final : public engine::Controller {
 public:
  explicit Market(CompanyGame& game) : Controller("Market") {
    bind("company_ranking", [&game] { game.requests.company_boxoffice_controller.create = true; });
    bind("yearly_chart", [&game] { game.requests.boxoffice_controller.create = true; });
  }
};

}  // namespace company
