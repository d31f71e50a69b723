/*
 * Sets the first tasks of a campaign, adds up the label's monthly cost and orders the artists by
 * star level.
 */
#include "label_core/records/game_state.h"

#include "label_core/records/table.h"

namespace label {
namespace {

using Tasks = std::array<TaskLevel, 4>;

// Rows follow the Campaign codes, since decade is the position; slots not listed in a row stay
// default TaskLevels.
constexpr std::array<Tasks, kCampaignCount> kFirstTasks{
    Tasks{TaskLevel{kTaskCopiesSold, 200'000}, TaskLevel{kTaskCash, 3'000'000}},
    Tasks{TaskLevel{kTaskAmerica, 5}, TaskLevel{kTaskEurope, 5}, TaskLevel{kTaskAsia, 3}},
    Tasks{TaskLevel{kTaskAmerica, 5}},
};

}  // namespace

void QV_GameManager::CreateTask() { TaskLevels = entry_or(kFirstTasks, decade); }

Money QV_GameManager::CostCount() const {
  Money cost = Wytwornia::headquaterPrice(wytwornia.headquater);
  for (const Marketing& department : wytwornia.MarketingDepartment) cost += department.budget;
  return SpotifyOpen ? cost + spotify.Budget : cost;
}

void QV_GameManager::sort_artists() { ARTIST.sort_by(&Artist::CA, std::greater{}); }

}  // namespace label
