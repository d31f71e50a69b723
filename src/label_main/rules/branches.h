#pragma once

#include <string_view>

#include "label_core/label_game.h"

// The label's branches on the five continents. `region` is a Region.
namespace label {

inline constexpr int kBranchCount = 5;

enum class BranchOrder { kPaid, kNotEnoughMoney, kUnderway, kAtMaximum };

std::string_view region_word(int region);
Money branch_price(const Wytwornia& label, int region);

// Pays for the branch's next star, which the next month brings.
BranchOrder improve_branch(Wytwornia& label, int region);

// The month's step: opens the branches that were paid for.
void worldwide_check(LabelGame& game);

}  // namespace label
