#pragma once

#include "company_core/records/game_manager.h"

namespace company {

// Lets a newly released game of that quality raise or lower its brand.
void advance_brand(GameManager& state, Brand& brand, int game_quality);

// Reports a brand's rise; a brand without titles has nothing to report.
void brand_add_quality(GameManager& state, Brand& brand);

}  // namespace company
