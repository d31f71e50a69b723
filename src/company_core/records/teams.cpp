/*
 * Derives a team's strength, star ratings and monthly costs from its six members on each call, so
 * nothing here has to be kept in step when a member changes. Every slot must hold a record, if
 * only a placeholder, since the pointers are dereferenced unchecked.
 */
#include "company_core/records/teams.h"

#include <algorithm>
#include <span>

namespace company {
namespace {

// Points at which the next star begins; must stay in rising order.
constexpr std::array kStarSteps{4, 8, 12, 18, 24, 31, 37, 47, 53};
constexpr Money kUpkeepPerSkill = 2'000;
constexpr Money kLeastCost = 2'000;

// One star plus one for each step reached: 3 points give 1 star, 4 give 2, 18 give 5, and 53 or
// more give 10.
int stars(int points) {
  return 1 + static_cast<int>(std::ranges::upper_bound(kStarSteps, points) - kStarSteps.begin());
}

int sum(std::span<const std::shared_ptr<Employers>> members, int Employers::*field) {
  int total = 0;
  for (const auto& member : members) total += (*member).*field;
  return total;
}

// Training can take each salary to the limit of an int.
Money salaries(const Teams& team) {
  Money total = 0;
  for (const auto& member : team.members) total += member->salary;
  return total;
}

// Specialists cost only their salary.
Money upkeep(const Teams& team) {
  // Skills of 5, 6 and 4 in the first three slots cost 15 * 2,000 = 30,000.
  return kUpkeepPerSkill * sum(std::span(team.members).first(kFirstSpecialistSlot), &Employers::skill);
}

}  // namespace

int Teams::umiejetnosci() const { return sum(members, &Employers::skill); }
int Teams::szybkosc() const { return sum(members, &Employers::speed); }
// The bonus counts towards the stars only, not towards umiejetnosci or the upkeep.
int Teams::umiejetnosci_to_star() const { return stars(umiejetnosci() + skill_add); }
int Teams::szybkosc_to_star() const { return stars(szybkosc() + speed_add); }

// The minimum applies to the sum, so salaries alone can lift a team above it.
Money Teams::koszt() const { return std::max(upkeep(*this) + salaries(*this), kLeastCost); }
Money Teams::koszt_zespolow() const { return std::max(upkeep(*this), kLeastCost); }

// On equal skill the earlier slot wins.
std::string Teams::best_employer() const { return (*std::ranges::max_element(members, {}, &Employers::skill))->name; }

}  // namespace company
