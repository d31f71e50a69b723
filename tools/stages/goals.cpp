/*
 * Defines stages that open the main screen at a chosen point of a label's goals, rewards,
 * legendary albums, marketing or auctions. A stage pairs a name and a description with a function
 * built by changed(), which prepares another stage by name, applies one of the small functions
 * here to its game and then loads the scene. Those functions therefore rely on what their base
 * stage left behind, such as released albums or a video in production. Within them, goals are
 * created first and adjusted afterwards, because creation fills in the album, video and amount
 * that the later lines use.
 */
#include <functional>

#include "label_core/rules/factories.h"
#include "progression/rules/achievements.h"
#include "progression/rules/auctions.h"
#include "progression/rules/goal_draw.h"
#include "progression/rules/goal_reached.h"
#include "progression/rules/levels.h"
#include "progression/rules/marketing.h"
#include "stages/stage.h"

namespace stages {
namespace {

using label::LabelGame;

// Opens the main screen on another stage's game, after `change` has prepared it.
std::function<void(app::Program&)> changed(const char* base, void (*change)(LabelGame&)) {
  // The lambda keeps only the pointer to the base name, so the name must outlive it, as a string
  // literal does. The base is looked up when the stage is opened, not when the constants below are
  // built.
  return [base, change](app::Program& program) {
    prepare(base, program);
    program.label.label().FirstTimeGoldenTime = true;
    program.label.label().FirstTimeBoxOffice = true;
    change(program.label);
    // Some bases, such as established-label, load this scene themselves. Loading it again after
    // the change opens it on the changed game.
    program.scenes.load("MainScene");
  };
}

void meet_first_tasks(LabelGame& game) {
  game.label().sprzedanych = 200'000;
  game.label().cash = 3'500'000;
}

void meet_tasks_of_level_6(LabelGame& game) {
  game.label().level = 6;
  game.label().rep = 50;
  for (label::Worldwide& branch : game.label().world) branch.star = 10;
  // The established label comes with a hand-written task list for level 4, so tasks are made anew
  // once the level is 6.
  label::NewTasks(game.state);
}

void complete_skill_goal(LabelGame& game) {
  game.label().level = 2;
  game.state.ceo.negotiate = 6;
  label::CreateZadanieTyp(game, label::kSkillGoals + 1);
  // The increment comes before the call takes its value, so the goal is checked against a skill of
  // 7 while the CEO's skill also becomes 7.
  label::check_goal_now(game, label::kSkillGoals + 1, ++game.state.ceo.negotiate);
  // Scripted last, so that neither creating nor checking the goal can use up these draws.
  game.random().script({11, 1, 8'000'000});
}

void complete_goal_for_golden_points(LabelGame& game) {
  // The base leaves GoldTimeCurrent at 6. The golden-time stage starts from a current value equal
  // to the maximum, so a maximum of 100 leaves room for a reward.
  game.label().GoldTimeMax = 100;
  label::CreateZadanieTyp(game, label::kGenreGoals + 4);
  game.label().zadanie.completed = true;
  game.random().script({0, 1, 12});
}

void set_album_goal(LabelGame& game) {
  label::CreateZadanieTyp(game, label::kAlbumGoal);
  game.label().zadanie.plyta->OnPromote = true;
  // Multiplying before dividing matters, as 2 / 3 alone would be 0 in integers. A goal of 300,000
  // copies leaves the album at 200,000, short of it.
  game.label().zadanie.plyta->sprzedanych = game.label().zadanie.ilosc * 2 / 3;
}

void let_video_goal_expire(LabelGame& game) {
  // Needs a base with a video in production, which busy-label has. The list is replaced before the
  // goal is created, so this video is the only one in it.
  game.label().Video = {game.state.VideoProduction};
  label::CreateZadanieTyp(game, label::kVideoGoal);
  game.label().zadanie.video->views = game.label().zadanie.ilosc / 3;
  game.label().zadanie.time = 0;
}

void win_achievements(LabelGame& game) {
  // Six achievements are unlocked and two of them collected while the month is 5. Only then does
  // the month become 7, which leaves four rewards to collect.
  game.state.tura = 5;
  for (const int index : {1, 2, 5, 11, 30, 0}) label::ShowAchivmentUnlock(game, index);
  for (const int index : {1, 30}) label::collect_achievement(game, index, label::achievement_points(index));
  game.state.tura = 7;
}

void set_skill_goal(LabelGame& game) {
  game.label().level = 2;
  game.label().cash = 2'000'000;
  game.state.ceo.negotiate = 6;
  // The same goal as in complete_skill_goal, but left unchecked, with the skill one step below the
  // 7 that completes it there.
  label::CreateZadanieTyp(game, label::kSkillGoals + 1);
}

void approach_legend_offer(LabelGame& game) {
  game.label().level = 3;
  game.label().rep = 20;
  game.label().cash = 5'000'000;
  game.state.tura = 15;
}

void approach_legend_auction(LabelGame& game) {
  approach_legend_offer(game);
  game.label().BuyAlbumID = 1;
  // Assigns from right to left: the month becomes 23, replacing the 15 of approach_legend_offer,
  // and the auction is set for that same month.
  game.label().BuyAlbumRound = game.state.tura = 23;
}

void allow_marketing(LabelGame& game) {
  game.label().level = 3;
  game.label().cash = 10'000'000;
}

void run_marketing(LabelGame& game) {
  label::Wytwornia& wytwornia = game.label();
  wytwornia.cash = 60'000'000;
  for (const int network : {1, 0, 3}) label::open_department(game, network);
  // Slots count departments in the order they were opened, so all three must be open before at()
  // is called. The first is improved four times, the second twice and the third once.
  for (const int slot : {0, 0, 0, 0, 1, 1, 2}) label::improve_department(game, wytwornia.MarketingDepartment.at(slot));
  for (label::Marketing& department : wytwornia.MarketingDepartment) department.budget = department.BudgetReturn();
  // Nine monthly updates run without moving the calendar, which stays at the base's month 38. The
  // video below, released in month 31, is thus seven months old.
  for (int month = 0; month < 9; ++month) label::MarketingDepartmentsUpdate(game);

  const label::VideoPtr video = label::new_video(game, game.state.PLYTY_MOJE_WYDANE.nth(0)->tracklist.front());
  video->star = 78;
  video->release_date = 31;
  wytwornia.Video = {video};
  // Drops whatever the setup asked the screen to show, so that the main screen opens without it.
  game.requests = {};
}

void open_auctions(LabelGame& game) {
  game.label().level = label::kOwnStarLevel;
  game.label().cash = 1'800'000'000;
  label::run_collectors_auctions(game);
}

constexpr app::GameKind kLabel = app::GameKind::kLabel;

const Stage kLevelUp("level-up", kLabel, "the tasks of level 1 are met", changed("new-label", meet_first_tasks));
const Stage kNextCampaign("next-campaign", kLabel, "the tasks of level 6 are met",
                          changed("established-label", meet_tasks_of_level_6));
const Stage kCashReward("cash-reward", kLabel, "a completed goal that pays cash",
                        changed("new-label", complete_skill_goal));
const Stage kGoldenReward("golden-reward", kLabel, "a completed goal that pays golden points",
                          changed("established-label", complete_goal_for_golden_points));
const Stage kAlbumGoal("album-goal", kLabel, "a sales goal for an album", changed("established-label", set_album_goal));
const Stage kVideoGoal("video-goal", kLabel, "an expired views goal", changed("busy-label", let_video_goal_expire));
const Stage kAchievements("label-achievements", kLabel, "month 7, with rewards to collect",
                          changed("new-label", win_achievements));
const Stage kSkillGoal("skill-goal", kLabel, "one training completes the goal", changed("new-label", set_skill_goal));
const Stage kLegendOffer("legend-offer", kLabel, "this month announces a legendary album",
                         changed("new-label", approach_legend_offer));
const Stage kLegendAuction("legend-auction", kLabel, "this month auctions a legendary album",
                           changed("new-label", approach_legend_auction));
const Stage kNoMarketing("no-marketing", kLabel, "albums and cash, but no department",
                         changed("established-label", allow_marketing));
const Stage kMarketing("marketing", kLabel, "three departments and a video",
                       changed("established-label", run_marketing));
const Stage kAuctions("auctions", kLabel, "a rich label at level 8", changed("established-label", open_auctions));

}  // namespace
}  // namespace stages
