/*
 * Fills the two achievement screens as they are constructed; their exit buttons set a flag in the
 * matching request.
 */
#include "company_core/screens/achievements.h"

#include "company_core/screens/loading_screen.h"

namespace company {
namespace {

constexpr int kQuoteLines = 32;

}  // namespace

achivments_odblock::achivments_odblock(CompanyGame& game) : Controller("AchievementUnlocked") {
  name_.set(game.state.achivments.at(static_cast<std::size_t>(game.state.temp7)).name);
  quote_.set(random_quote(game, kQuoteLines));
  bind("exit", [&game] { game.requests.achivments_finish_initialize.exit = true; });
}

PopUp_achievements_internal::PopUp_achievements_internal(CompanyGame& game) : Controller("Achievements") {
  int place = 0;
  // Slots follow the order of achivments, which must not hold more entries than there are slots.
  for (const Achivment& achievement : game.state.achivments) slots_[place++].set(achievement);
  bind("exit", [&game] { game.requests.achivments_initialize.exit = true; });
}

}  // namespace company
