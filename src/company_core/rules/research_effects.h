#pragma once

#include "company_core/company_game.h"

namespace company {

// Reports a finished research item in the inbox and applies its effect.
void dzialanie(CompanyGame& game, const Technology& item);

}  // namespace company
