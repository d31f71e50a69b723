#pragma once

#include "company_core/company_game.h"

namespace company {

// Pays the month's salaries and team upkeep, and returns their sum.
Money salary_count_method(GameManager& state);

// The month's instalments: `loan_count` adds them up, `credit_method` pays them and closes the repaid loans.
Money loan_count(const GameManager& state);
void credit_method(CompanyGame& game);

// Counts the owned licences down and retires the brands of those that end.
void license_method(GameManager& state);

}  // namespace company
