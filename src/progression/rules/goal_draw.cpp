/*
 * Keeps the label supplied with one timed goal. Each month the current goal is tested and counted
 * down, and an empty place is filled from a hat of goal types that depends on the label's level. A
 * type near its top is exchanged for another, and work under way may then replace the draw.
 * CreateZadanieTyp turns the chosen type into a goal by drawing its months first and then a target
 * above the present quantity.
 */
#include "progression/rules/goal_draw.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "progression/rules/goal_reached.h"

namespace label {
namespace {

struct GoalPlan {
  std::string_view caption;
  int fewest_months = 0;
  int most_months = 0;
  // For a goal of one more star or level: the highest value from which it is still drawn. 0 for all others.
  int drawn_up_to = 0;
};

// By GoalType.
constexpr std::array<GoalPlan, kGoalTypeCount> kPlans{{
    {},
    {"FOLLOWERS: ", 3, 9},
    {"FOLLOWERS: ", 3, 9},
    {"FOLLOWERS: ", 3, 9},
    {"FOLLOWERS: ", 3, 9},
    {"CEO: MARKETING: ", 4, 13, 18},
    {"CEO: NEGOTIATE: ", 4, 13, 18},
    {"CEO: PRODUCTION: ", 4, 13, 18},
    {"LYRIC VIDEO: ", 4, 13, 8},
    {"One-Shot: ", 4, 13, 8},
    {"Narrative Video: ", 4, 13, 8},
    {"Animated Videos: ", 4, 13, 8},
    {"Concept Videos: ", 4, 13, 8},
    {"YOUTUBE SUBS: ", 4, 13},
    {"SELL ALBUMS: ", 9, 16},
    {"REPUTATION: ", 12, 19},
    {" AMERICA: ", 5, 11, 8},
    {" EUROPE: ", 5, 11, 8},
    {" ASIA: ", 5, 11, 8},
    {" AFRICA: ", 5, 11, 8},
    {" AUSTRALIA: ", 5, 11, 8},
    {"SELL: ", 9, 13},
    {"VIEWS: ", 7, 13},
    {"FOLLOWERS: ", 5, 10},
    {"RAP LEVEL: ", 3, 10, 7},
    {"ELECTRONIC LEVEL: ", 3, 10, 7},
    {"POP LEVEL: ", 3, 10, 7},
    {"REGGAE LEVEL: ", 4, 14, 7},
    {"ROCK LEVEL: ", 3, 11, 7},
    {"METAL LEVEL: ", 3, 11, 7},
}};

// The goal types in the hat, at level 2 and from level 3. The first is in it twice.
constexpr std::array kEarlyDraw{5, 5, 6, 7, 17, 18, 19, 20, 1, 24, 25, 26, 27, 28, 29, 16};
// Types 21 to 23 are in neither hat, as they need albums, a video or the open platform;
// roll_for_current_work creates them when those exist.
constexpr std::array kLaterDraw{1,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                14, 15, 16, 17, 18, 19, 20, 24, 25, 26, 27, 28, 29};

struct Fallback {
  int type;
  int drawn_up_to;
  int otherwise;
};
// Each row gives a genre goal, the highest level at which it is still used, and the network goal
// taken above that.
constexpr std::array kGenreFallbacks{Fallback{24, 7, 1}, Fallback{25, 7, 2}, Fallback{26, 7, 3}, Fallback{28, 6, 4}};

constexpr int kTopDepartmentLevel = 7;

const GoalPlan& plan_of(int type) { return kPlans.at(static_cast<std::size_t>(type)); }

bool has_videos_unlocked(const LabelGame& game) { return game.label().level > kFirstGoalLevel; }

// The temporary goal has no album or video attached, so this suits types that are counted from the
// game state alone.
Count quantity_of(const LabelGame& game, int type) {
  Goal goal;
  goal.type = type;
  return goal_quantity(game.state, goal);
}

// A top department cannot be improved, so it gets more months and a gentler pace.
Count followers_target(LabelGame& game, Goal& goal) {
  engine::Random& random = game.random();
  const Marketing* open = department_on(game.label(), goal.type);
  // A network without a department is worked out from a default Marketing, so the formulas below
  // need no null case.
  const Marketing department = open != nullptr ? *open : Marketing{};
  const Count budget = department.BudgetReturn();
  const Count pace = department.followers != 0 ? random.below(budget, 2 * budget) : random.below(1'000, 2'000);
  // With 10,000 followers, a pace of 1,500 and 6 months, the target is 19,000 plus the random
  // extra.
  if (department.level < kTopDepartmentLevel) return department.followers + pace * goal.time + random.below(100, 3'000);

  const Count gentle_pace = random.below(budget / 2, budget);
  // The months are added before the target is worked out, so that it covers them; goal is a
  // reference, so the longer time is kept.
  goal.time += random.between(3, 4);
  return department.followers + gentle_pace * goal.time;
}

// Bases the pace on the followers gained in the last round, from one to two times that gain for
// each month.
Count platform_target(LabelGame& game, int months) {
  const Count gained = game.state.spotify.LastRoundFollowers;
  const Count pace = game.random().below(gained, 2 * gained);
  return game.state.spotify.followers + months * pace + game.random().below(gained / 2, 3 * gained);
}

Count draw_target(LabelGame& game, Goal& goal) {
  engine::Random& random = game.random();
  const Count level = game.label().level;
  const Count now = goal_quantity(game.state, goal);
  switch (goal_family(goal.type)) {
    case kNetworkGoals:
      return followers_target(game, goal);
    case kSubscriberGoal:
      // From 800,000 subscribers this gives 900,000 plus the random part.
      return now + now / 8 + random.below(100'000, 300'000);
    case kCopiesGoal:
      return now + level * random.below(20'000, 80'000);
    case kReputationGoal:
      return now + random.between(1, 3);
    case kAlbumGoal:
      // The second album in the list sets the mark, while the goal itself follows the first; hence
      // the need for two albums.
      return game.state.PLYTY_MOJE_WYDANE.nth(1)->sprzedanych + random.below(4'000, level * 10'000);
    case kVideoGoal:
      return game.label().Video.at(0)->allviews + random.below(500'000, level * 1'000'000);
    case kPlatformGoal:
      return platform_target(game, goal.time);
    default:
      // Skills, stars and levels go up by a single step, which is why their plans carry a
      // drawn_up_to limit.
      return now + 1;
  }
}

// Stands in for a goal whose quantity is near its top ("uciekaj": run away).
int ZadanieUciekaj(LabelGame& game) {
  // Draws 0 to 3 pick a row of kGenreFallbacks, 4 the copies goal and 5 the reputation goal; a
  // reputation above 89 falls through to the last line. The result is not tested against its plan
  // again, so each branch must respect its own limit. Draw 1 gives type 25, or type 2 once that
  // genre is above level 7.
  const int draw = game.random().between(0, 7);
  if (draw < std::ssize(kGenreFallbacks)) {
    const Fallback& genre = kGenreFallbacks.at(static_cast<std::size_t>(draw));
    return quantity_of(game, genre.type) <= genre.drawn_up_to ? genre.type : genre.otherwise;
  }
  if (draw == 4) return kCopiesGoal;
  if (draw == 5 && game.label().rep <= 89) return kReputationGoal;
  return has_videos_unlocked(game) ? kSubscriberGoal : kNetworkGoals;
}

template <std::size_t N>
int draw_from(LabelGame& game, const std::array<int, N>& hat) {
  const int type = hat.at(game.random().below(std::size_t{0}, N));
  const int limit = plan_of(type).drawn_up_to;
  // A skill goal is drawn up to 18: at 18 the target is 19, while at 19 another type is drawn
  // instead.
  return limit == 0 || quantity_of(game, type) <= limit ? type : ZadanieUciekaj(game);
}

// Work under way may replace the drawn goal with one of its own.
void roll_for_current_work(LabelGame& game) {
  const QV_GameManager& state = game.state;
  // One roll serves all the cases below, and a roll under 5 leaves the drawn goal alone. From 11
  // up both the album and the platform case can apply; the platform goal then stays, because it is
  // created last.
  const int roll = game.random().between(-7, 14);
  if (has_videos_unlocked(game)) {
    if (roll >= 5 && roll <= 7 && state.video_use && game.label().Video.size() >= 2) CreateZadanieTyp(game, kVideoGoal);
    if (roll >= 8 && state.PlytaInProductionUse && state.PLYTY_MOJE_WYDANE.size() >= 2) {
      // The album has to be at least 91 percent done to become the goal; before that the
      // subscriber goal is used.
      CreateZadanieTyp(game, state.plyta->stan_procent >= 91 ? kAlbumGoal : kSubscriberGoal);
    }
  }
  if (roll >= 11 && state.SpotifyOpen && state.spotify.followers > 10'000 && state.spotify.followers < 1'500'000'000) {
    CreateZadanieTyp(game, kPlatformGoal);
  }
}

// A completed goal is left standing until its reward is taken. One with 1 month left drops to 0
// here and is cleared at the next step.
void count_down(Goal& goal) {
  if (goal.completed || goal.type == kNoGoal) return;
  if (goal.time <= 0) {
    goal = {};
  } else {
    --goal.time;
  }
}

}  // namespace

void GoalsCreateAndReview(LabelGame& game) {
  if (game.label().level < kFirstGoalLevel) return;
  // Tested before the countdown, so a goal that is met in its last month still counts. A goal that
  // expires below is replaced in the same step.
  CheckZadania(game);
  count_down(game.label().zadanie);
  if (game.label().zadanie.type == kNoGoal) {
    CreateZadanieTyp(game, has_videos_unlocked(game) ? draw_from(game, kLaterDraw) : draw_from(game, kEarlyDraw));
    roll_for_current_work(game);
  }
  game.requests.GoalManager.create = true;
}

void CreateZadanieTyp(LabelGame& game, int type) {
  const GoalPlan& plan = plan_of(type);
  Goal goal;
  goal.type = type;
  // The album, the video and the months must be set before draw_target, which reads the months and
  // may lengthen them.
  if (type == kAlbumGoal) goal.plyta = game.state.PLYTY_MOJE_WYDANE.nth(0);
  if (type == kVideoGoal) goal.video = game.state.VideoProduction;
  goal.time = game.random().between(plan.fewest_months, plan.most_months);
  goal.ilosc = draw_target(game, goal);
  // The branch captions begin with a space because the label's name goes in front of them.
  if (goal_family(type) == kBranchGoals) goal.name = game.label().name;
  goal.name += std::string(plan.caption) + game.numbers.money_conversion(goal.ilosc, common::kShortCAbove100k);
  game.label().zadanie = std::move(goal);
}

}  // namespace label
