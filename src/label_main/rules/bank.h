#pragma once

#include <optional>
#include <vector>

#include "label_core/label_game.h"

namespace label {

// Cash above this goes into the deposit every month.
inline constexpr Money kCashCeiling = 1'500'000'000;

struct LoanTotals {
  Money total = 0;
  Money totalpermonth = 0;
};

// The banks' offers.
std::vector<Loan> MakeLoans();
Money creditworthiness(const Wytwornia& label);
LoanTotals running_loan_totals(const LabelGame& game);

// Refused when the running loans have reached the creditworthiness; the offer's own size does not count.
bool take_loan(LabelGame& game, const Loan& offer);
// Withdraws as much as fits under the ceiling and returns it; nothing when there is no room.
std::optional<Money> withdraw_deposit(LabelGame& game);

// The month's steps.
void DepositMoney(LabelGame& game);
void Loans(LabelGame& game);

}  // namespace label
