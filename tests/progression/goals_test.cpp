/*
 * Gives a label goals with scripted random draws and checks which type is drawn, how large its
 * target is, when it is met or runs out, and what its reward pays. A month's review,
 * GoalsCreateAndReview, both judges the goal at hand and draws a new one when there is none or its
 * time is over. The fixture's helpers restart the random source before they script it, so draws
 * left over from an earlier call cannot shift the next.
 */
#include "progression/rules/goal_draw.h"
#include "progression/rules/goal_reached.h"
#include "progression/rules/goal_rewards.h"
#include "support/label_fixture.h"

namespace label {
namespace {

constexpr int kHighest = 2'000'000'000;  // a scripted draw is clamped to its range

class Goals : public support::LabelFixture {
 protected:
  Goals() { wytwornia.level = 3; }

  // The type that a month end gives a label without a goal.
  int drawn(std::initializer_list<std::int64_t> draws) {
    // Emptying the goal makes the review draw a new one. The given draws come first, and the four
    // lowest possible ones after them settle whatever else the draw asks for.
    goal = {};
    random = engine::Random(1);
    random.script(draws);
    random.script({-kHighest, -kHighest, -kHighest, -kHighest});
    GoalsCreateAndReview(game);
    return goal.type;
  }

  // The same for a skill goal that the roll for the work under way may replace.
  int rolled(int roll) { return drawn({wytwornia.level == 2 ? 0 : 5, 4, roll}); }

  void create_highest(int type) {
    random = engine::Random(1);
    random.script({kHighest, kHighest, kHighest, kHighest});
    CreateZadanieTyp(game, type);
  }

  GoalReward reward(int kind) {
    random = engine::Random(1);
    random.script({kind, 2, kHighest});
    return take_goal_reward(game);
  }

  Goal& goal = wytwornia.zadanie;
};

TEST_F(Goals, AMissedGoalStaysExpiredForAMonthAndCannotBeCompleted) {
  random.script({3});
  CreateZadanieTyp(game, kGenreGoals);
  goal.nowezadanie = false;
  for (int month = 0; month < 3; ++month) GoalsCreateAndReview(game);
  EXPECT_EQ(goal.time, 0);

  // This would meet the goal had time been left; instead the review sends no message and sets a
  // new goal, shown by the flag cleared above.
  state.studio_1->quality_for(kRap) = 9;
  GoalsCreateAndReview(game);
  EXPECT_TRUE(state.Messages.empty());
  EXPECT_TRUE(goal.nowezadanie);
  EXPECT_GT(goal.time, 0);
}

TEST_F(Goals, ACompletedGoalWaitsAndRemindsEveryMonth) {
  create_highest(kCopiesGoal);
  // A float holds 239,996.75 exactly, so the figure is truly below the 239,997 needed and not
  // rounded up to it.
  wytwornia.sprzedanych = 239'996.75F;
  GoalsCreateAndReview(game);
  EXPECT_FALSE(goal.completed) << "a fraction short";

  wytwornia.sprzedanych = 239'997;
  GoalsCreateAndReview(game);
  GoalsCreateAndReview(game);
  EXPECT_TRUE(goal.completed);
  EXPECT_EQ(goal.time, 15);
  EXPECT_EQ(state.Messages.size(), 2);
}

TEST_F(Goals, AQuantityNearItsTopFallsBack) {
  state.ceo.marketing = 18;
  EXPECT_EQ(drawn({5}), 5);
  // Skills end at 20, so at 19 a marketing goal gives way and the second draw picks the fallback;
  // if that is too near its own top, reputation and then subscribers follow.
  state.ceo.marketing = 19;
  state.studio_1->quality_for(kRock) = 7;
  EXPECT_EQ(drawn({25}), 28);
  EXPECT_EQ(drawn({5, 3}), 4) << "the fallback's limit for rock is one lower";
  EXPECT_EQ(drawn({5, 5}), kReputationGoal);
  wytwornia.rep = 90;
  EXPECT_EQ(drawn({5, 5}), kSubscriberGoal);
  wytwornia.level = 2;
  EXPECT_EQ(drawn({0, 5}), 1);
  wytwornia.level = 1;
  EXPECT_EQ(drawn({}), kNoGoal);
}

TEST_F(Goals, WorkUnderWayMayReplaceTheDraw) {
  state.video_use = state.PlytaInProductionUse = state.SpotifyOpen = true;
  state.spotify.followers = 10'000;
  const PlytaPtr first = add_album();
  wytwornia.Video = {placeholder_video(game)};
  EXPECT_EQ(rolled(7), 5);
  EXPECT_EQ(rolled(14), 5);

  add_album()->sprzedanych = 70'000;
  wytwornia.Video.push_back(placeholder_video(game));
  EXPECT_EQ(rolled(4), 5);
  EXPECT_EQ(rolled(5), kVideoGoal);
  EXPECT_EQ(goal.video, state.VideoProduction);
  state.plyta->stan_procent = 90;
  EXPECT_EQ(rolled(8), kSubscriberGoal);
  state.plyta->stan_procent = 91;
  EXPECT_EQ(rolled(14), kAlbumGoal);
  EXPECT_EQ(goal.plyta, first);
  EXPECT_EQ(goal.name, "SELL: 74,000");

  wytwornia.level = 2;
  state.spotify.followers = 10'001;
  EXPECT_EQ(rolled(10), 5);
  EXPECT_EQ(rolled(11), kPlatformGoal);
  EXPECT_EQ(goal.ilosc, 10'001) << "no followers were gained last month";
}

TEST_F(Goals, TargetsGrowFromThePresentFigures) {
  // Departments are found by type, not by slot: type 2 in slot 0 starts from 500 and gives 500 + 9
  // * 7,999 + 2,999 = 75,490, while type 1 has none and starts from 0.
  wytwornia.MarketingDepartment[0] = {.type = 2, .Name = "", .followers = 500, .level = 1};
  wytwornia.MarketingDepartment[3] = {.type = 3, .Name = "", .followers = 500, .level = 7};
  // The target that grows from this, 2,250,299,999, is past what a 32-bit int holds.
  state.yt_subs = 2'000'000'000;
  state.spotify.followers = 20'000;
  state.spotify.LastRoundFollowers = 1'000;
  struct Case {
    int type;
    int months;
    Count target;
  };
  for (const Case each :
       {Case{1, 9, 9 * 1'999 + 2'999}, Case{2, 9, 500 + 9 * 7'999 + 2'999}, Case{3, 13, 500 + 13 * 119'999},
        Case{kSubscriberGoal, 13, 2'250'299'999}, Case{kPlatformGoal, 10, 20'000 + 10 * 1'999 + 2'999}}) {
    create_highest(each.type);
    EXPECT_EQ(goal.time, each.months) << each.type;
    EXPECT_EQ(goal.ilosc, each.target) << each.type;
  }
  wytwornia.name = "Kite";
  wytwornia.world[3].star = 4;
  create_highest(19);
  EXPECT_EQ(goal.name, "Kite AFRICA: 5");
}

TEST_F(Goals, ARewardAtItsCapPaysGoldenPoints) {
  struct Case {
    int kind;
    int& figure;
    // The highest figure at which the reward is still paid in kind: marketing at 17 rises to 19,
    // at 18 it stays and 24 golden points are paid.
    int cap;
    int after;
  };
  for (const Case& each : {Case{1, state.ceo.marketing, 17, 19}, Case{3, state.ceo.managment, 17, 19},
                           Case{4, wytwornia.headquater, 8, 8}, Case{5, wytwornia.rep, 89, 91},
                           Case{10, wytwornia.world[4].star, 9, 10}, Case{17, state.VideoTypesList[4].star, 8, 10}}) {
    each.figure = each.cap;
    EXPECT_EQ(reward(each.kind).golden_points, 0) << each.kind;
    EXPECT_EQ(each.figure, each.after) << each.kind;
    each.figure = each.cap + 1;
    EXPECT_EQ(reward(each.kind).golden_points, 24) << each.kind;
    EXPECT_EQ(each.figure, each.cap + 1) << each.kind;
  }
  EXPECT_EQ(wytwornia.EmployerPoints, 2);
  // Six rewards were past their cap, and each put its 24 points here.
  EXPECT_EQ(wytwornia.GoldTimeCurrent, 6 * 24);
  EXPECT_EQ(reward(18).golden_points, 24);
  EXPECT_EQ(reward(12).text, "CASH: \n\n+$3M");
  wytwornia.level = 2;
  EXPECT_EQ(reward(kHighest).text, "CASH: \n\n+$15M");
}

}  // namespace
}  // namespace label
