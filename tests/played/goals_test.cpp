#include <gtest/gtest.h>

#include "driver/player.h"
#include "label_core/rules/saves.h"

namespace driver {
namespace {

void save_and_load(Player& player) {
  ASSERT_TRUE(label::save(player.label(), 0));
  player.restart();
  ASSERT_TRUE(label::WCZYTAJ(player.label(), 0));
  player.program().scenes.load("MainScene");
  player.wait(0.1);
}

TEST(PlayedGoals, TheSecondLevelBringsNewTasksAndTheFirstGoal) {
  Player player;
  player.play(R"(stage level-up
                 cannot GoalButton.ButtonClick
                 tap "NEXT ROUND"
                 expect "LEVEL 2!"
                 await "NEW LEVEL OF LABEL!"
                 escape
                 wait 1
                 absent "LEVEL 2!"
                 expect "EXPIRES: "
                 tap "LEVEL TASKS"
                 wait 1
                 expect "CASH: 8M"
                 expect "SELL: 1M copies")");
}

TEST(PlayedGoals, ARewardSurvivesASaveAndScoresOnce) {
  Player player;
  player.stage("cash-reward");
  save_and_load(player);
  const label::Money cash = player.label().label().cash;
  player.tap("GoalCard.ButtonClick");
  player.expect("CEO: NEGOTIATE: 7");
  player.expect("CURRENT: 7");
  player.services().random.script({11, 1, 8'000'000});
  player.play(R"(doubletap "TAKE REWARD"
                 wait 1.3
                 expect "MONEY AWARD"
                 expect "+$8M"
                 doubletap "CONTINUE"
                 wait 1
                 absent "CURRENT: "
                 cannot "TAKE REWARD")");
  EXPECT_EQ(player.label().label().cash, cash + 8'000'000);
  EXPECT_EQ(player.label().label().ScoreDynamicGoals, 5);
}

TEST(PlayedGoals, AnAchievementPaysOnceAndStaysCollected) {
  Player player;
  player.stage("label-achievements");
  const label::Wytwornia before = player.label().label();
  player.services().random.script({7'250'000});
  player.play(R"(tap open_achievements
                 cannot rows[3]
                 doubletap rows[0]
                 expect "+$7.25M"
                 tap rows[11])");
  EXPECT_EQ(player.label().label().cash, before.cash + 7'250'000);
  EXPECT_EQ(player.label().label().ScoreAchiv, before.ScoreAchiv + 1 + 110);

  save_and_load(player);
  player.play(R"(tap open_achievements
                 cannot rows[0]
                 expect "ROUND: 7")");
}

}  // namespace
}  // namespace driver
