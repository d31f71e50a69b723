#pragma once

#include <string>

#include "company_core/company_game.h"

namespace company {

// Returns the name that the brand got.
std::string create_brand(GameManager& state, const std::string& name, int genre);

// Takes the brand, its games and its projects off the market for good.
void sell_brand(GameManager& state, const std::shared_ptr<Brand>& brand);

GameList games_of_brand(const Company& owner, int brand_id);
// 0 without games.
int average_quality_count(const GameList& games);

// Why the licence cannot be bought now; empty when it can.
std::string license_refusal(const GameManager& state, const License& licence);
// Buys, renews or extends it.
void buy_license(GameManager& state, License& licence);

}  // namespace company
