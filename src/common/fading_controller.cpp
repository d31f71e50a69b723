/*
 * Fades panels over several frames by a coroutine that adds up frame times. fade_in() and
 * fade_out() both go through FadeCanvasGroupAlpha(), which sets or clears the closing mark before
 * the coroutine starts.
 */
#include "common/fading_controller.h"

#include <algorithm>
#include <cmath>

namespace common {

void FadingController::FadeCanvasGroupAlpha(float from, float to, engine::Panel& group, double seconds, Action then) {
  group.set_closing(to < from);
  run(fade(from, to, group, seconds, std::move(then)));
}

void FadingController::fade_in(engine::Panel& group, double seconds, Action then) {
  group.show();
  FadeCanvasGroupAlpha(0, 1, group, seconds, std::move(then));
}

void FadingController::fade_out(engine::Panel& group, double seconds, Action then) {
  FadeCanvasGroupAlpha(1, 0, group, seconds, [&group, then = std::move(then)] {
    // Hides before calling then, so that an action which shows the panel again is not undone.
    group.hide();
    if (then) then();
  });
}

void FadingController::show_for(engine::Widget& widget, double seconds) {
  widget.show();
  after(seconds, [&widget] { widget.hide(); });
}

engine::Routine FadingController::fade(float from, float to, engine::Panel& group, double seconds, Action then) {
  double elapsed = 0;
  do {
    elapsed += frame_time();
    // The cap at 1 makes a late last frame land exactly on the target.
    group.set_alpha(std::lerp(from, to, static_cast<float>(std::min(elapsed / seconds, 1.0))));
    co_await engine::next_frame();
  } while (elapsed < seconds);
  if (then) then();
}

}  // namespace common
