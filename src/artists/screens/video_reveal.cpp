/*
 * Reveals a finished video step by step and then publishes it, or shows a published one at once.
 * Both openings go through prepare, but only a premiere starts the repeating Licz, which uses the
 * slider as its clock. The stars for director, production and editing settle at steps 100, 150 and
 * 200, and step 240 hands their sum to publish_video. Closing a premiere ends the production and
 * resumes the month; closing a repeat showing does neither.
 */
#include "artists/screens/video_reveal.h"

#include <utility>

#include "artists/rules/video_production.h"
#include "progression/rules/achievements.h"

namespace label {
namespace {

constexpr int kStepsPerPart = 50;
constexpr int kCountingSteps = 200;
constexpr int kHintStep = 238;
constexpr int kLastStep = 240;

// An empty pair of braces as the second argument makes both flags false, which is how publish
// hides the bursts.
void show_bursts(const engine::Array<engine::Particles>& bursts, std::array<bool, 2> shown) {
  for (int index = 0; index < bursts.size(); ++index) bursts[index].set_shown(shown.at(index));
}

}  // namespace

void VideoFinish::Part::set(int stars) {
  // The value is kept for publish, which adds up the parts, and for roll, which counts on from it.
  value = stars;
  star.set("star/", stars);
  show();
}

VideoFinish::VideoFinish(LabelGame& game, engine::Panel& container, std::function<void()> resume_month)
    : FadingController("VideoReveal"), game_(game), container_(container), resume_month_(std::move(resume_month)) {
  bind("off", &VideoFinish::off);
}

void VideoFinish::off() {
  fade_out(container_, 1.0);
  // A video shown again was published earlier, so there is no production to end and no month to
  // resume.
  if (on2) return;
  end_video_production(game_);
  VideoFinishOFF();
}

void VideoFinish::update() {
  if (std::exchange(game_.requests.VideoFinish.create, false)) PanelON();
  if (std::exchange(game_.requests.VideoFinish.create2, false)) PanelON2();
}

void VideoFinish::PanelON() {
  const Video& video = *game_.state.VideoProduction;
  // Must come before the bursts and the count, which read the reactions.
  reactions_ = premiere_video(game_);
  prepare(video, false);
  ViewsLicz = LikeCount = UnlikeCount = 0;
  for (engine::Text* counter : {&Views, &Like, &Unlike}) counter->set("0");
  show_bursts(ParticleLikes, reactions_.like_bursts);
  show_bursts(ParticleUnLikes, reactions_.dislike_bursts);
  // Follows prepare, which would reset it. The type's stars are known already, so they appear at
  // once without rolling.
  paneltype.set(game_.state.VideoTypesList.at(static_cast<std::size_t>(video.track->type)).star);
  repeat(0.01, 0.05, [this] { Licz(); });
}

void VideoFinish::PanelON2() {
  // For a repeat showing, state.ID is the position in the label's own list of videos.
  const Video& video = *game_.label().Video.at(static_cast<std::size_t>(game_.state.ID));
  prepare(video, true);
  set2(video);
}

void VideoFinish::set2(const Video& video) {
  cash.set(money_conversion(video.cash));
  show_result(video);
}

void VideoFinish::prepare(const Video& video, bool again) {
  on2 = again;
  cover.draw(video);
  cover_name2.set(video.track->Artist_name);
  cover_title2.set(video.track->name);
  type.set("VideoTypes/", video.track->type + 1);
  for (Part* part : {&paneltype, &paneldirector, &panelactor, &panelmontaz}) {
    part->set(0);
    // Hiding has to follow set, because set shows the part.
    part->hide();
  }
  // These hold the outcome and stay hidden until show_result, in both kinds of showing.
  for (Widget* late : std::array<Widget*, 3>{&Panel_dol, &rating, &rating_star}) late->hide();
  for (Widget* live : std::array<Widget*, 4>{&slider, &Like, &Unlike, &ParticleYT}) live->set_shown(!again);
  Summary.set_shown(again);
  slider.set(0);
}

// One step of the reveal ("licz": count).
void VideoFinish::Licz() {
  // Moves the clock first, since the steps below all read the slider.
  slider.add(1);
  count_up();
  reveal_part(paneldirector, kStepsPerPart, draw_director_value);
  reveal_part(panelactor, 2 * kStepsPerPart, draw_production_value);
  reveal_part(panelmontaz, 3 * kStepsPerPart, draw_editing_value);

  const auto step = slider.rounded();
  if (step > kCountingSteps) {
    rating.show();
    // A countdown to the verdict and not the real rating: step 230 shows 30 / 100, and publish
    // puts the video's own rating in its place.
    rating.set(std::to_string(step - kCountingSteps) + " / 100");
  }
  // The equality makes the request once per reveal, and only while the label has exactly one
  // video.
  if (step == kHintStep && game_.state.decade == kBaseCampaign && game_.label().Video.size() == 1) {
    game_.requests.TutoManager.FirstVideoMessage = true;
  }
  if (step == kLastStep) publish();
}

void VideoFinish::count_up() {
  const auto advance = [this](Count& counter, Count total) {
    // Each step adds a 200th of the total, so 20,000 views grow by 100 at a time. show_result
    // later writes the exact views over the count.
    if (counter < total) counter += total / kCountingSteps;
    return money_conversion(counter);
  };
  Views.set("VIEWS: " + advance(ViewsLicz, game_.state.VideoProduction->views));
  Like.set(advance(LikeCount, reactions_.LikeMax));
  Unlike.set(advance(UnlikeCount, reactions_.UnlikeMax));
}

// The stars roll from step `from` on, until the part's value is drawn.
void VideoFinish::reveal_part(Part& part, int from, int (*draw)(LabelGame&)) {
  const auto steps = slider.rounded() - from;
  if (steps == kStepsPerPart) {
    // The final value is drawn once, 50 steps after the part's start: at step 100 for the
    // director.
    part.set(draw(game_));
  } else if (steps < kStepsPerPart && steps >= (from == kStepsPerPart ? 0 : 1)) {
    part.roll();
  }
}

void VideoFinish::publish() {
  // Stops Licz, which would otherwise keep running after the video is published.
  cancel_repeats();
  // The type's stars are left out of the sum: parts of 8, 7 and 9 give 24.
  publish_video(game_, paneldirector.value + panelactor.value + panelmontaz.value);
  show_result(*game_.state.VideoProduction);
  message_count.set("1  /   " + std::to_string(game_.state.Messages.size()));
  slider.hide();
  ParticleYT.hide();
  show_bursts(ParticleLikes, {});
  show_bursts(ParticleUnLikes, {});
}

void VideoFinish::show_result(const Video& video) {
  rating.set(std::to_string(video.star) + " / 100");
  rating_star.set("star/", video.star / 10);
  Views.set("VIEWS: " + money_conversion(video.views));
  for (Widget* late : std::array<Widget*, 3>{&Panel_dol, &rating, &rating_star}) late->show();
}

void VideoFinish::VideoFinishOFF() {
  resume_month_();
  VideosAchivmentChecking(game_);
  ScoreVideoAdd(game_);
}

}  // namespace label
