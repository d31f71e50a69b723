#pragma once

#include <functional>

#include "engine/controller.h"

namespace common {

// A controller whose panels fade. A fade belongs to the controller, goes on while hidden and is never cancelled.
class FadingController : public engine::Controller {
 public:
  using Controller::Controller;
  using Action = std::function<void()>;

  // Steps at once, then every frame; `then` runs one frame after the last step. A fade downwards marks the panel
  // as closing, so that it swallows input.
  void FadeCanvasGroupAlpha(float from, float to, engine::Panel& group, double seconds, Action then = {});

  // Shows the panel and fades it from 0 to 1.
  void fade_in(engine::Panel& group, double seconds, Action then = {});
  // Fades the panel from 1 to 0 and hides it.
  void fade_out(engine::Panel& group, double seconds, Action then = {});

  // Shows a message line or a banner, and hides it after a while.
  void show_for(engine::Widget& widget, double seconds);

 private:
  engine::Routine fade(float from, float to, engine::Panel& group, double seconds, Action then);
};

}  // namespace common
