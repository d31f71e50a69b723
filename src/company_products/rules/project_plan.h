#pragma once

#include <string>

#include "company_core/company_game.h"

namespace company {

// What the player chooses in the project wizard.
struct ProjectPlan {
  std::string title;
  int brand_id = 0;
  int genre = kStrategy;
  PlatformSlots temp_platforms{};
  int select_team = 0;  // position in `my_teams`
  int pegi_select = 1;
  int time_set_production = 6;  // months
  Money reklama_slider = 0;     // advert spend; the agency is `GameManager::temp9`
  std::string cover_background;

  int ilosc_platform() const;
  bool has_platform(int code) const;
  void toggle_platform(int code);
  std::string time_text() const;
};

inline constexpr Money kSmallestSpend = 1'000;

Money largest_spend(const GameManager& state);
bool platform_researched(const GameManager& state, int code);

// Both pass over the locked genres, and give 0 at either end.
int next_type_game(const GameManager& state, int genre);
int back_type_game(const GameManager& state, int genre);

// Positions in `my_teams`; both fall back on the first free team, and give -1 when there is none.
int next_free_team(const GameManager& state, int position);
int previous_free_team(const GameManager& state, int position);

void select_agency(GameManager& state, int id);
// The advert class that so much advertising buys at a company level.
int reklama(int company_level, Money total_spend);

std::string time_estimate(const Teams& team, int platform_count);

enum SummaryLine : int { kPlatformsLine, kGenreLine, kTeamLine, kTimeLine, kDateLine, kSummaryLines = 8 };
std::array<std::string, kSummaryLines> summary_of(const CompanyGame& game, const ProjectPlan& plan);

// The project as it would be, without an id.
Game draft_of(const GameManager& state, const ProjectPlan& plan);
void create_game(CompanyGame& game, const ProjectPlan& plan);

}  // namespace company
