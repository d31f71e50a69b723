#pragma once

#include <string>

#include "label_core/label_game.h"

// The running costs and the yearly income tax. Both are taken even when cash goes below zero.
namespace label {

// The values of MonthLedger::oplata that matter.
inline constexpr int kTaxWarningMonth = 11;
inline constexpr int kTaxMonth = 12;

// An amount as the month's notices and panels write it.
std::string month_amount(const LabelGame& game, Money amount);

// Returns what was paid.
Money pay_running_costs(LabelGame& game);

// The tax due on the year's income so far.
Money income_tax(const LabelGame& game);
// True in the last three months of a tax year.
bool tax_preview_due(const LabelGame& game);

// The tax notice, and the warning a month before it.
void MESSAGE_OPLATA(LabelGame& game);
void MESSAGE_ALMOUST_OPLATA(LabelGame& game);

// In the tax month, takes the tax and closes the year.
void collect_yearly_tax(LabelGame& game);
void warn_of_yearly_tax(LabelGame& game);

}  // namespace label
