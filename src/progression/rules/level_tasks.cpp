/*
 * Tests one level task by choosing the figure that its type names and comparing it with the
 * amount; reaching the amount exactly is enough.
 */
#include "progression/rules/level_tasks.h"

namespace label {

bool task_reached(const QV_GameManager& state, const TaskLevel& task) {
  const Wytwornia& label = state.wytwornia;
  switch (task.type) {
    case kTaskCopiesSold:
      return label.sprzedanych >= static_cast<float>(task.amount);
    case kTaskReputation:
      return label.rep >= task.amount;
    case kTaskCash:
      return label.cash >= task.amount;
    case kTaskSubscribers:
      return state.yt_subs >= task.amount;
    case kTaskGold:
      return label.gold >= task.amount;
    case kTaskPlatinum:
      return label.platinum >= task.amount;
    case kTaskMultiPlatinum:
      return label.diamond >= task.amount;
    case kTaskStreamScore:
      return label.ScoreStreams >= task.amount;
    case kTaskTourScore:
      return label.ScoreTours >= task.amount;
    case kTaskAuctionScore:
      return label.ScoreAuctions >= task.amount;
    case kTaskAmerica:
    case kTaskEurope:
    case kTaskAsia:
    case kTaskAfrica:
    case kTaskAustralia:
      // The offset from kTaskAmerica is the position in world, so the five region constants must
      // stay consecutive and in the order of that table. kTaskAmerica itself gives 0.
      return label.world.at(static_cast<std::size_t>(task.type - kTaskAmerica)).star >= task.amount;
    default:
      return false;
  }
}

}  // namespace label
