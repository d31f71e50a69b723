/*
 * Raises a label through NewLevel and checks what a rise changes in the studio, the tasks, the
 * messages and the saved preferences. NewLevel stands for a month end: it compares the current
 * tasks with the label's figures and rises by at most one level a call.
 */
#include "progression/rules/levels.h"

#include <gmock/gmock.h>

#include "support/label_fixture.h"

namespace label {
namespace {

class Levels : public support::LabelFixture {
 protected:
  void rise_to(int level) {
    wytwornia.level = level - 1;
    // A cash task of 0 is met at once, so a single call makes the rise; messages and requests are
    // cleared so that what is found later comes from it.
    state.TaskLevels = {TaskLevel{kTaskCash, 0}};
    state.Messages.clear();
    game.requests = {};
    NewLevel(game);
  }
};

TEST_F(Levels, AllTasksMustBeMetInTheSameMonth) {
  wytwornia.cash = 3'000'000;
  NewLevel(game);
  // The cash that sufficed last time is a dollar short now that the copies suffice, so the tasks
  // were never met together.
  wytwornia.cash = 2'999'999;
  wytwornia.sprzedanych = 200'000;
  NewLevel(game);
  EXPECT_EQ(wytwornia.level, 1);

  wytwornia.cash = 900'000'000;
  wytwornia.sprzedanych = 900'000'000;
  wytwornia.world[0].star = 10;
  NewLevel(game);
  EXPECT_EQ(wytwornia.level, 2) << "one level a month";
  EXPECT_EQ(state.studio_1->acustic, 2);
  EXPECT_EQ(state.TaskLevels[1].amount, 8'000'000);
  EXPECT_FALSE(state.TaskLevels[1].ready);
  EXPECT_FALSE(state.TaskLevels[3].use);
}

TEST_F(Levels, TheLastLevelIsNeverLeft) {
  state.studio_1->acustic = 10;
  for (state.decade = 0; state.decade < kCampaignCount; ++state.decade) {
    rise_to(10);
    wytwornia.rep = 99;
    NewLevel(game);
    EXPECT_EQ(wytwornia.level, 10);
  }
  EXPECT_EQ(state.studio_1->acustic, 10);
}

TEST_F(Levels, OnlyTheBaseCampaignAnnouncesVideosAndTours) {
  for (const int campaign : {kBaseCampaign, kCampaign2000s}) {
    state.decade = campaign;
    rise_to(3);
    EXPECT_EQ(game.requests.TutorialManager.VideoUnlockCreate, campaign == kBaseCampaign);
    rise_to(4);
    EXPECT_EQ(state.Messages.size(), campaign == kBaseCampaign ? 2 : 1);
  }
}

TEST_F(Levels, LevelSevenOpensTheNextCampaign) {
  rise_to(6);
  state.decade = kCampaign1990s;
  rise_to(7);
  EXPECT_EQ(unlocked_campaign(state), "");
  state.decade = kCampaign2000s;
  rise_to(7);
  EXPECT_THAT(unlocked_campaign(state), testing::StartsWith("1990s\n"));
  EXPECT_TRUE(game.preferences().has("C5"));
  // Neither level 6 nor level 7 in the 1990s campaign left a mark.
  EXPECT_FALSE(game.preferences().has("C4"));
}

}  // namespace
}  // namespace label
