/*
 * Matches the conditions of the running campaign against the label's standing, the chart results,
 * the album in state.plyta or the newest video, and marks what holds as won. The three checks
 * differ in the predicate they hand to win_where, which pairs each condition with the entry of
 * AchievementsList at the same position. An entry first becomes Ready through ShowAchivmentUnlock
 * and then Collected through collect_achievement; can_collect holds between the two. The release
 * scores are separate running totals on the label.
 */
#include "progression/rules/achievements.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <utility>

#include "label_core/records/table.h"
#include "progression/rules/achievement_tables.h"

namespace label {
namespace {

using achievement::Condition;
using achievement::Test;

// A release scores one point, and those of every step that its rating is above.
struct ScoreStep {
  int above;
  int points;
};
// An album rated 65 is above 40, 50 and 60, so it scores 1 + 2 + 3 + 2 = 8. One above 90 takes
// every step and scores 18; a video above 90 scores 22.
constexpr std::array<ScoreStep, 6> kAlbumSteps{{{40, 2}, {50, 3}, {60, 2}, {70, 2}, {80, 3}, {90, 5}}};
constexpr std::array<ScoreStep, 7> kVideoSteps{{{30, 1}, {40, 1}, {50, 2}, {60, 4}, {70, 3}, {80, 5}, {90, 5}}};

int score_for(int rating, std::span<const ScoreStep> steps) {
  int points = 1;
  // The comparison is strict: a rating of exactly 40 does not earn the step at 40.
  for (const ScoreStep& step : steps) points += rating > step.above ? step.points : 0;
  return points;
}

// A negative index becomes a huge size_t in the cast, so at() throws for it just as for one past
// the end.
Achievements& entry(LabelGame& game, int index) { return game.AchievementsList.at(static_cast<std::size_t>(index)); }

// Counts the label's released albums of one genre that sold more than the limit; standing_meets
// compares the result with condition.albums.
Count count_hits(const QV_GameManager& state, const Condition& condition) {
  return std::ranges::count_if(state.PLYTY_MOJE_WYDANE.values(), [&condition](const PlytaPtr& album) {
    return album->typ == condition.of && album->sprzedanych > condition.above;
  });
}

bool standing_meets(const QV_GameManager& state, const Condition& condition) {
  const Wytwornia& label = state.wytwornia;
  const CEO& ceo = state.ceo;
  switch (condition.test) {
    case Test::kCopiesSold:
      return label.sprzedanych > static_cast<float>(condition.above);
    case Test::kPlatinum:
      return label.platinum > condition.above;
    case Test::kReputation:
      return label.rep > condition.above;
    case Test::kCash:
      return label.cash > condition.above;
    case Test::kMarketing:
      return ceo.marketing > condition.above;
    case Test::kNegotiation:
      return ceo.negotiate > condition.above;
    case Test::kProduction:
      return ceo.managment > condition.above;
    case Test::kSkillTotal:
      return ceo.marketing + ceo.negotiate + ceo.managment > condition.above;
    case Test::kStudioGenre:
      return state.studio_1->quality_for(condition.of) > condition.above;
    case Test::kVideoTypeStars:
      return state.VideoTypesList.at(static_cast<std::size_t>(condition.of)).star > condition.above;
    case Test::kPlatformFollowers:
      return state.SpotifyOpen && state.spotify.followers > condition.above;
    case Test::kHitAlbums:
      return count_hits(state, condition) >= condition.albums;
    // Tests that belong to the other checks end here as not met, which lets AchivmentChecking go
    // on to the chart results.
    default:
      return false;
  }
}

// Uses up the first place when it matches: a later condition for the same type in the same pass
// finds -1 and does not win again.
bool take_first_place(int& first_type, int wanted) {
  if (first_type != wanted) return false;
  first_type = -1;
  return true;
}

// A match may clear the request it reads, so call this only for an achievement that can still be
// won.
bool take_chart_result(Requests& requests, const Condition& condition) {
  auto& charts = requests.QV_NewRoundontroller;
  switch (condition.test) {
    case Test::kTopAlbum:
      return take_first_place(charts.PlytaFirstType, condition.of);
    case Test::kTopVideo:
      return take_first_place(charts.SinglesFirstType, condition.of);
    case Test::kStreamNearTop:
      return std::exchange(charts.StreamInFirst10, false);
    case Test::kTopStream:
      return std::exchange(charts.StreamInFirst1, false);
    case Test::kTopStreamKept:
      // Reads the flag without clearing it, so a kTopStream condition further down the list can
      // still use it.
      return charts.StreamInFirst1;
    default:
      return false;
  }
}

// Needs at least one video, since front() of an empty list is undefined; VideosAchivmentChecking
// returns early for that case. The front of the list is taken as the newest.
bool newest_video_meets(const QV_GameManager& state, const Condition& condition) {
  const Video& video = *state.wytwornia.Video.front();
  const PlytaPtr album = state.PLYTY_MOJE_WYDANE.get(video.plytaid);
  switch (condition.test) {
    case Test::kFirstVideo:
      return state.wytwornia.Video.size() == 1;
    case Test::kVideoOfGenre:
      // The album looked up by plytaid may be null, so it is tested before its genre is read.
      return album && album->typ == condition.of && video.star > condition.above;
    case Test::kVideoOfType:
      return video.track && video.track->type == condition.of && video.star > condition.above;
    default:
      return false;
  }
}

// Holds is called last, after both flags, because it may consume a chart result that an entry
// already won must not take.
template <class Holds>
void win_where(LabelGame& game, Holds holds) {
  int index = 0;
  for (const Condition& condition : entry_or(achievement::kConditionsByCampaign, game.state.decade)) {
    const Achievements& each = entry(game, index);
    if (!each.Ready && !each.Collected && holds(condition)) ShowAchivmentUnlock(game, index);
    // Moves on for skipped entries too, as the position is the only link between a condition and
    // its achievement.
    ++index;
  }
}

}  // namespace

void AchivmentChecking(LabelGame& game) {
  win_where(game, [&game](const Condition& condition) {
    return standing_meets(game.state, condition) || take_chart_result(game.requests, condition);
  });
}

// Needs an album in state.plyta, which is dereferenced before the first condition is looked at.
void CheckAlbumsForAchivment(LabelGame& game) {
  win_where(game, [&album = *game.state.plyta](const Condition& condition) {
    return condition.test == Test::kAlbumQuality && album.typ == condition.of && album.quality > condition.above;
  });
}

void VideosAchivmentChecking(LabelGame& game) {
  if (game.label().Video.empty()) return;
  win_where(game, [&game](const Condition& condition) { return newest_video_meets(game.state, condition); });
}

void PlytaToScore(LabelGame& game) {
  int& score = game.label().ScoreAlbums;
  score += score_for(game.state.plyta->quality, kAlbumSteps);
  game.services().device.log(fmt::format("PLYTA SCORE DODAJE: {}", score));
}

void ScoreVideoAdd(LabelGame& game) {
  Wytwornia& label = game.label();
  if (!label.Video.empty()) label.ScoreVideos += score_for(label.Video.front()->star, kVideoSteps);
}

// Sets Ready without testing either flag, so callers that must not repeat a win test them first,
// as win_where does.
void ShowAchivmentUnlock(LabelGame& game, int index) {
  entry(game, index).Ready = true;
  game.requests.AchivmentUnlock = {.create = true, .index = index};
}

bool can_collect(const LabelGame& game, int index) {
  // The range test comes first so that a bad index gives false instead of an exception from at().
  if (index < 0 || index >= kAchievementCount) return false;
  const Achievements& wanted = game.AchievementsList.at(static_cast<std::size_t>(index));
  return wanted.Ready && !wanted.Collected;
}

// Does not ask can_collect itself: a second call would add the points again and overwrite Round.
void collect_achievement(LabelGame& game, int index, int points) {
  entry(game, index).Collected = true;
  entry(game, index).Round = game.state.tura;
  game.label().ScoreAchiv += points;
}

Money pay_achievement_cash(LabelGame& game) {
  const Money money = game.random().below(5'000'000, 10'000'000);
  game.label().cash += money;
  return money;
}

}  // namespace label
