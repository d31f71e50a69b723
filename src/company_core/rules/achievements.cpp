/*
 * Unlocks achievements by comparing the player's results with fixed thresholds. Three entry points
 * cover the first game, the yearly sales chart and the running totals, and all of them end in
 * unlock, which marks the achievement and requests the pop-up. Repeated checks are harmless to
 * achievements already finished, but check_yearly_chart also counts years and must run once per
 * year.
 */
#include "company_core/rules/achievements.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/sums.h"

namespace company {
namespace {

// Positions in `achivments`; a group is named by its first.
enum Achievement : int {
  // A group takes consecutive positions: kChartPlaces covers 1 to 4 and kCopiesOfOneGame covers 6
  // to 10.
  kFirstGame = 0,
  kChartPlaces = 1,
  kFiveYearsOnTop = 5,
  kCopiesOfOneGame = 6,
  kFestivalRun = 11,
  kFans = 12,
  kCopiesInTotal = 15,
  kHundredAwards = 17,
};

// Must stay above the lowest rewarded place, 15, so that a missing game earns nothing.
constexpr int kNotInChart = 100;

void unlock(CompanyGame& game, int position) {
  Achivment& achievement = game.state.achivments.at(static_cast<std::size_t>(position));
  // Without this return every later check would append the year to the name again and reopen the
  // pop-up.
  if (achievement.finish) return;
  achievement.finish = true;
  achievement.name += fmt::format("  ( {} )", game.state.actual_year);
  game.state.temp7 = position;
  game.requests.achivments_finish_initialize.create = true;
}

// The position advances even when a milestone is missed, which ties each one to its own
// achievement. The value must exceed the milestone: a best seller of 1,500,000 copies unlocks
// positions 6 and 7.
void unlock_milestones(CompanyGame& game, int position, Count value, std::initializer_list<Count> milestones) {
  for (const Count milestone : milestones) {
    if (value > milestone) unlock(game, position);
    ++position;
  }
}

int search_my_game(const GameList& chart) {
  const auto own = std::ranges::find(chart, true, &Game::my_game);
  return own == chart.end() ? kNotInChart : 1 + static_cast<int>(own - chart.begin());
}

}  // namespace

void celebrate_first_game(CompanyGame& game) {
  // The flag is cleared as it is read, so only the first call can unlock.
  if (std::exchange(game.state.first_game, false)) unlock(game, kFirstGame);
}

void check_yearly_chart(CompanyGame& game) {
  GameManager& state = game.state;
  // The year has already turned, so the chart covers the one before.
  GameList chart = state.released_in(state.actual_year - 1);
  sort_descending(chart, &Game::sold);
  const int place = search_my_game(chart);

  int position = kChartPlaces;
  // Better places include the lesser ones: third place unlocks positions 1, 2 and 3.
  for (const int lowest_place : {15, 10, 3, 1}) {
    if (place <= lowest_place) unlock(game, position);
    ++position;
  }
  // A year without first place restarts the run from zero.
  state.best_game_5_year = place == 1 ? state.best_game_5_year + 1 : 0;
  if (state.best_game_5_year == 5) unlock(game, kFiveYearsOnTop);
}

void achivment_check(CompanyGame& game) {
  const GameManager& state = game.state;
  Count best = 0;
  Count total = 0;
  for (const auto& title : state.my_games_publish.values()) {
    best = std::max(best, title->sold);
    total = common::saturated_sum(total, title->sold);
  }

  unlock_milestones(game, kCopiesOfOneGame, best, {200'000, 1'000'000, 5'000'000, 20'000'000, 40'000'000});
  if (state.best_game_3_festival == 3) unlock(game, kFestivalRun);
  unlock_milestones(game, kFans, state.fans, {100'000, 1'000'000, 10'000'000});
  unlock_milestones(game, kCopiesInTotal, total, {100'000'000, 1'000'000'000});
  if (state.wins_in_festival >= 100) unlock(game, kHundredAwards);
}

}  // namespace company
