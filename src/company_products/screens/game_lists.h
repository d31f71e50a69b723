/*
 * Declares two list screens, one for projects in production and one for released games. Only the
 * second keeps the game and a sort toggle, because it reorders its rows after construction.
 */
#pragma once

#include "company_core/company_game.h"
#include "company_core/records/sorting.h"
#include "engine/controller.h"

namespace company {

// The projects in production.
class GamesI_Controller final : public engine::Controller {
 public:
  GamesI_Controller(CompanyGame& game, std::function<void()> open_wizard);

 private:
  engine::ListView list{this, "list"};
};

// The player's released games.
class PublishedGames final : public engine::Controller {
 public:
  explicit PublishedGames(CompanyGame& game);

 private:
  void open_list();

  CompanyGame& game_;
  SortToggle descending{SortToggle::kAscending};
  engine::ListView list{this, "list"};
};

}  // namespace company
