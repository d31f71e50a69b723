/*
 * Holds the tasks for the levels of three campaigns and moves the label up when its present tasks
 * are met. NewLevel first refreshes the ready flags of the task slots in the game state. If the
 * filled slots pass, LevelUP raises the level, then loads the next tasks, improves the studio and
 * records a newly opened campaign. The table is picked by state.decade and the row by the level,
 * so both must be current before NewTasks runs.
 */
#include "progression/rules/levels.h"

#include <algorithm>
#include <array>
#include <string>

#include "label_core/records/table.h"
#include "progression/rules/level_tasks.h"

namespace label {
namespace {

using Tasks = std::array<TaskLevel, 4>;
// Levels 2 to 10. Reputation ends at 99, so the task of level 10 is never met.
using TasksByLevel = std::array<Tasks, kTopLabelLevel - 1>;

// Position 0 serves level 2 and position 8 level 10, so a row's place decides its level. A row may
// name fewer than four tasks; the empty slots must follow the named ones, since CheckLevels stops
// at the first empty slot.
constexpr TasksByLevel kBaseTasks{
    Tasks{{{kTaskAmerica, 4}, {kTaskCash, 8'000'000}, {kTaskCopiesSold, 1'000'000}}},
    Tasks{{{kTaskCopiesSold, 2'000'000}, {kTaskEurope, 5}, {kTaskCash, 15'000'000}, {kTaskSubscribers, 2'500'000}}},
    Tasks{{{kTaskAsia, 7}, {kTaskSubscribers, 5'000'000}, {kTaskReputation, 25}, {kTaskGold, 5}}},
    Tasks{{{kTaskReputation, 40}, {kTaskAfrica, 8}, {kTaskAsia, 9}, {kTaskGold, 10}}},
    Tasks{{{kTaskReputation, 50}, {kTaskAsia, 10}, {kTaskAfrica, 10}, {kTaskAustralia, 10}}},
    Tasks{{{kTaskCash, 30'000'000}, {kTaskReputation, 75}, {kTaskPlatinum, 2}}},
    Tasks{{{kTaskReputation, 85}, {kTaskGold, 20}, {kTaskPlatinum, 20}, {kTaskCash, 250'000'000}}},
    Tasks{{{kTaskReputation, 90}, {kTaskMultiPlatinum, 30}, {kTaskStreamScore, 3'000}, {kTaskCopiesSold, 100'000'000}}},
    Tasks{{{kTaskReputation, 5'000}}},
};
constexpr TasksByLevel kTasks2000s{
    Tasks{{{kTaskCopiesSold, 500'000}, {kTaskAsia, 8}}},
    Tasks{{{kTaskAfrica, 9}, {kTaskAustralia, 9}}},
    Tasks{{{kTaskGold, 5}, {kTaskReputation, 30}}},
    Tasks{{{kTaskCopiesSold, 5'000'000}, {kTaskTourScore, 50}, {kTaskCash, 25'000'000}}},
    Tasks{{{kTaskReputation, 55}, {kTaskCash, 100'000'000}}},
    Tasks{{{kTaskSubscribers, 10'000'000}, {kTaskReputation, 75}, {kTaskAmerica, 10}, {kTaskPlatinum, 10}}},
    Tasks{{{kTaskPlatinum, 25}, {kTaskReputation, 80}, {kTaskMultiPlatinum, 5}}},
    Tasks{{{kTaskReputation, 95}, {kTaskMultiPlatinum, 50}, {kTaskCash, 500'000'000}, {kTaskAuctionScore, 3'500}}},
    Tasks{{{kTaskReputation, 5'000}}},
};
constexpr TasksByLevel kTasks1990s{
    Tasks{{{kTaskCopiesSold, 250'000}, {kTaskAmerica, 9}}},
    Tasks{{{kTaskCopiesSold, 3'000'000}, {kTaskEurope, 5}, {kTaskCash, 10'000'000}}},
    Tasks{{{kTaskReputation, 30}, {kTaskGold, 5}}},
    Tasks{{{kTaskReputation, 45}, {kTaskEurope, 9}, {kTaskAsia, 9}, {kTaskAfrica, 5}}},
    Tasks{{{kTaskCash, 250'000'000}, {kTaskPlatinum, 10}, {kTaskMultiPlatinum, 1}}},
    Tasks{{{kTaskCopiesSold, 20'000'000},
           {kTaskSubscribers, 10'000'000},
           {kTaskCash, 400'000'000},
           {kTaskMultiPlatinum, 10}}},
    Tasks{{{kTaskReputation, 80}, {kTaskMultiPlatinum, 20}, {kTaskStreamScore, 500}, {kTaskAuctionScore, 4'000}}},
    Tasks{{{kTaskReputation, 95}, {kTaskMultiPlatinum, 50}, {kTaskCopiesSold, 100'000'000}, {kTaskAfrica, 10}}},
    Tasks{{{kTaskReputation, 5'000}}},
};
// state.decade is the position here, so the order must match the numbering of the campaigns.
constexpr std::array kTasksByCampaign{kBaseTasks, kTasks2000s, kTasks1990s};

struct CampaignUnlock {
  std::string_view preference;
  std::string_view description;
};

// By the running campaign; the last one opens nothing.
constexpr std::array kCampaignUnlocks{
    CampaignUnlock{"C4",
                   "2000s\nBetween the years 2000 and 2009 ,in American culture, various styles of the late 1990s "
                   "remained popular, such as in rock, pop, metal, hip-hop, r&b, EDM, country and indie. "},
    CampaignUnlock{"C5",
                   "1990s\nPopular music in the 1990s saw the continuation of teen pop and dance-pop trends which had "
                   "emerged in the 1970s and 1980s. Furthermore, hip hop grew and continued to be highly successful in "
                   "the decade, with the continuation of the genre's golden age. "},
};

constexpr int kVideosLevel = 3;
constexpr int kToursLevel = 4;
constexpr int kNextCampaignLevel = 7;
constexpr int kLastStage = 9;
constexpr int kBestAcoustics = 10;

CampaignUnlock campaign_unlock(const QV_GameManager& state) {
  // Only a label standing exactly at level 7 gets an entry; at other levels both strings are
  // empty, which LevelUP takes as nothing opened.
  return state.wytwornia.level == kNextCampaignLevel ? entry_or(kCampaignUnlocks, state.decade) : CampaignUnlock{};
}

// True when every task before the first empty slot is met.
bool CheckLevels(QV_GameManager& state) {
  Tasks& tasks = state.TaskLevels;
  // Every slot is refreshed, even when an earlier task fails, so a flag can also go back: cash
  // that was spent again makes its task unready.
  for (TaskLevel& task : tasks) task.ready = task_reached(state, task);
  // The search starts at the second slot, so the first is tested even when it is empty. An empty
  // slot never counts as met, which keeps a label without tasks from passing all_of on an empty
  // range and rising at each test.
  auto* const first_empty =
      std::find_if(tasks.begin() + 1, tasks.end(), [](const TaskLevel& task) { return !task.use; });
  return std::ranges::all_of(tasks.begin(), first_empty, &TaskLevel::ready);
}

void MESSAGE_ZADANIE_COMPLETE(LabelGame& game) {
  game.post("NEW LEVEL OF LABEL!",
            "Excellently! You have successfully realize the requirements of the new label level. You can buy better "
            "equipment and employ better artists.");
}

void announce_new_features(LabelGame& game) {
  if (game.label().level == kVideosLevel) game.requests.TutorialManager.VideoUnlockCreate = true;
  if (game.label().level == kToursLevel) {
    game.post("Concert tours are available!",
              "Congratulations, now you can start tours. Remember the quality of the tour depends on many factors like "
              "the quality branch, special artists skills, album quality and popularity of location.");
  }
}

void LevelUP(LabelGame& game) {
  QV_GameManager& state = game.state;
  game.requests.LevelUp.create = true;
  MESSAGE_ZADANIE_COMPLETE(game);
  if (state.current_zadanie < kLastStage) ++state.current_zadanie;
  // The level must rise before the steps below, as they read the new one: on going from 2 to 3 in
  // the base campaign, the video tutorial is requested and NewTasks loads position 1. On reaching
  // 7, campaign_unlock looks up the campaign to open.
  ++game.label().level;
  if (state.decade == kBaseCampaign) announce_new_features(game);
  NewTasks(state);
  if (state.studio_1->acustic < kBestAcoustics) ++state.studio_1->acustic;
  if (const std::string key{campaign_unlock(state).preference}; !key.empty()) game.preferences().set(key, 1);
}

}  // namespace

void NewLevel(LabelGame& game) {
  if (CheckLevels(game.state)) LevelUP(game);
}

void NewTasks(QV_GameManager& state) {
  // The level less 2 is the row, so level 4 takes the third one. The assignment replaces the whole
  // set, including the ready flags.
  state.TaskLevels = entry_or(entry_or(kTasksByCampaign, state.decade), state.wytwornia.level - 2);
}

// The returned view points into string literals, so it outlives the temporary CampaignUnlock.
std::string_view unlocked_campaign(const QV_GameManager& state) { return campaign_unlock(state).description; }

}  // namespace label
