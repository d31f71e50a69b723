#pragma once

#include <string>

#include "company_core/company_game.h"

namespace company {

// The research line of the side panel and of the round summary.
struct ResearchLine {
  std::string text;
  std::string icon;
};
ResearchLine research_line(const GameManager& state);

// The items of one research area that the company's level allows, in catalogue order.
Table<Technology> technologies_on_offer(const GameManager& state, int category);

// Buying an item outright. It takes effect at once; the caller checks the cash.
Money technology_price(const GameManager& state, const Technology& item);
void buy_technology(CompanyGame& game, int id);

// A month of work on the item under research.
void advance_research(GameManager& state);

// Moves an item from the catalogue to the queue of finished research.
void technology_finish(GameManager& state, int id);

// Finishes a random item other than the one under research; false when two draws found none.
bool grant_random_technology(CompanyGame& game);

// Announces and applies each queued item in turn, and hands it to `requests.technology_finish_initialize` to be shown.
void apply_finished_research(CompanyGame& game);

}  // namespace company
