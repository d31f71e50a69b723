#pragma once

#include "company_core/company_game.h"

namespace company {

// Neither price is checked against the cash.
Money publishing_fee(const GameManager& state);
Money extra_time_cost(const GameManager& state);

void publish_project(CompanyGame& game, const std::shared_ptr<Game>& project);
void give_more_time(GameManager& state, Game& project);
void delete_project(GameManager& state, const Game& project);

// The testers' rating, which is off by this month's error.
std::string tester(const GameManager& state, const Game& project);

// `index` is a position in the price selector.
void change_price(const GameManager& state, Game& title, int index);

}  // namespace company
