/*
 * Handles the single music video in production, from paying for it to freeing its slot, and the
 * improvement of video types. start_video fills state.VideoProduction, video_action announces the
 * finished video and checks it against the current challenge, and end_video_production puts a
 * placeholder back. Directors are drawn as candidates, and the hired one is copied into the state
 * until the production ends.
 */
#include "artists/rules/video_production.h"

#include <algorithm>
#include <array>

#include "label_core/rules/factories.h"
#include "progression/rules/goal_reached.h"

namespace label {
namespace {

struct Challenge {
  MusicGenre genre;
  const char* text;
  std::size_t video_type;
};

constexpr std::array kChallenges{
    Challenge{kRock, "Lyric Music Video improve.", 0}, Challenge{kPop, "One-shot Music Video improve.", 1},
    Challenge{kRap, "One-shot Music Video improve.", 1}, Challenge{kRock, "Concept Video improve.", 4},
    Challenge{kPop, "LYRIC Video improve.", 0}};

// Challenges are met strictly in table order, and the album's genre decides. With video_zadanie at
// 3, a kRap album completes the third row and raises the star of video type 1, up to 10.
void check_challenge(LabelGame& game, const Video& video) {
  Wytwornia& label = game.label();
  // Steps count from 1. A 0 would wrap to a huge unsigned number, so the one size test below
  // rejects it as well as a finished table.
  const auto step = static_cast<std::size_t>(label.video_zadanie - 1);
  if (step >= kChallenges.size() || kChallenges.at(step).genre != video.plytatype) return;
  game.post("Challenge completed!", kChallenges.at(step).text);
  ++label.video_zadanie;
  int& star = game.state.VideoTypesList.at(kChallenges.at(step).video_type).star;
  if (star < 10) ++star;
  label.challenge_completed = true;
}

Director NewDirector(LabelGame& game) {
  const std::string name = game.texts().line("employers_names", game.random().between(1, 89));
  Director director(game.random(), name, 10, 10, 0);
  // Skills of 7 and 6 cost 210,000.
  director.cost = Money{5'000} * director.skill1 * director.skill2;
  return director;
}

}  // namespace

// One star per 15,000, rounded down: 100,000 gives 6, and 150,000 or more gives 10.
int video_budget_stars(Money budget) { return static_cast<int>(std::clamp<Money>(budget / 15'000, 1, 10)); }

// A released track counts its quality in tens, so 75 shows star/7, as does an unreleased 7. Under
// two stars the picture is star/12, and a released 101 or more gets star/11.
std::string track_star(const Plyta& album, const Track& track) {
  const bool released = album.release_date != 0;
  const int stars = released ? track.quality / 10 : track.quality;
  if (stars < 2) return "star/12";
  return track.quality >= (released ? 101 : 12) ? "star/11" : "star/" + std::to_string(stars);
}

// The video keeps the album's id, not a pointer; the later steps look the album up in
// PLYTY_MOJE_WYDANE by it.
void start_video(LabelGame& game, Plyta& album, const TrackPtr& track, Money budget) {
  track->use = true;
  ++album.video;
  album.popularity += 5;

  const VideoPtr video = new_video(game, track);
  video->budgetlevel = video_budget_stars(budget);
  video->plytatype = album.typ;
  video->plytaid = album.id;
  game.state.VideoProduction = video;
  game.state.video_use = true;

  game.label().cash -= budget;
  game.cash_changed();
  game.requests.QV_MenuController.refresh = true;
}

void hire_director(LabelGame& game, const Director& director) {
  game.label().cash -= director.cost;
  game.cash_changed();
  game.state.director = director;
  game.requests.QV_MenuController.refreshstudio = true;
}

// The draws are independent, so two candidates may share a name.
std::vector<Director> CreateDirectors(LabelGame& game) {
  std::vector<Director> candidates(10);
  for (Director& candidate : candidates) candidate = NewDirector(game);
  return candidates;
}

void video_action(LabelGame& game) {
  const Video& video = *game.state.VideoProduction;
  game.post("Music video published!", "Congratulations! Music Video: " + video.track->Artist_name + ": " +
                                          video.track->name + " is already available on the most popular music sites.");
  game.post("Increased popularity of the album!",
            "Release of a new video contributed to the increase in popularity of the album: " +
                game.state.PLYTY_MOJE_WYDANE.at(video.plytaid)->name);
  game.requests.VideoFinish.create = true;
  check_challenge(game, video);
}

void end_video_production(LabelGame& game) {
  game.state.VideoProduction = placeholder_video(game);
  game.state.video_use = false;
  game.state.director = {};
  game.requests.QV_MenuController.realizacja_refresh = true;
}

// Depends on the present star, so it must be read before finish_type_improvement raises it: 3
// stars at level 2 cost 1,200,000, and 4 stars 1,600,000.
Money video_type_price(const LabelGame& game, const VideoType& type) {
  return Money{200'000} * type.star * game.label().level;
}

// Takes no cash itself. The goal number less kVideoTypeGoals is the index of the type the goal is
// about, which need not be the improved one; its star is read after the increase, so a new star
// counts at once.
bool finish_type_improvement(LabelGame& game, VideoType& type) {
  ++type.star;
  game.cash_changed();
  game.requests.QV_NewRoundontroller.CheckAchiv = true;
  const int goal = game.label().zadanie.type;
  if (goal_family(goal) != kVideoTypeGoals) return false;
  return check_goal_now(game, goal,
                        game.state.VideoTypesList.at(static_cast<std::size_t>(goal - kVideoTypeGoals)).star);
}

}  // namespace label
