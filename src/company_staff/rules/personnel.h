#pragma once

#include <string>

#include "company_core/company_game.h"

namespace company {

Table<Employers> staff_of_job(const Table<Employers>& people, int job);

bool is_too_good(const GameManager& state, const Employers& candidate);
// Hires the candidate if the company is ready for him, and returns what the player is told either way.
std::string info_show(GameManager& state, const std::shared_ptr<Employers>& candidate);

Money training_cost(const Employers& person);
void train(CompanyGame& game, Employers& person);

// He leaves his team and his seat on the board, and goes back on the market.
void fire(GameManager& state, const std::shared_ptr<Employers>& person);

}  // namespace company
