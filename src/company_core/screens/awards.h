#pragma once

#include <memory>
#include <string>

#include "company_core/rules/festivals.h"
#include "company_core/screens/game_box.h"
#include "engine/controller.h"

namespace company {

// One award of a holding, with the box of its winner.
class award_cover final : public engine::Group {
 public:
  award_cover(Group* owner, std::string name, CompanyGame& game);

  void set(const Festival& festival, const Award& award, int position);

 private:
  CompanyGame& game_;
  int id_game = 0;
  engine::Text award_header{this, "award_header"};
  engine::Text game_name{this, "game_name"};
  GameBox cover{this, "cover"};
};

// The holdings of festival `temp6`, one year at a time.
class awards_internal final : public engine::Controller {
 public:
  explicit awards_internal(CompanyGame& game);

 private:
  void step_year(int step);

  CompanyGame& game_;
  std::shared_ptr<const Festival> festival_;
  engine::Text name_{this, "name"};
  engine::Text year_{this, "year"};
  engine::Image logo_{this, "logo"};
  engine::Array<award_cover> awards_{this, "awards", kAwardsPerHolding, game_};
};

// The awards of the game on the published-game card, and what the chosen one did for it.
class popup_award_in_game_internal final : public engine::Controller {
 public:
  explicit popup_award_in_game_internal(CompanyGame& game);

 private:
  void update() override;

  CompanyGame& game_;
  int chosen_row_ = 0;
  engine::ListView awards_{this, "awards"};
  engine::Text award_info{this, "award_info"};
};

}  // namespace company
