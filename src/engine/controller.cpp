/*
 * Places a controller in a host panel, takes it out again and drives its timed work. enter() must
 * come first, since scene_ is null until then; a null host_ marks the controller as destroyed.
 * Ticks and routines may add work during a walk, so std::list keeps references valid and entries
 * are erased only afterwards.
 */
#include "engine/controller.h"

#include "engine/scene.h"

namespace engine {
namespace {

Routine delayed(double delay, std::function<void()> action) {
  co_await seconds(delay);
  action();
}

}  // namespace

void Controller::destroy() {
  if (destroyed()) return;
  std::erase(host_->guests_, this);
  host_->restart();
  host_ = nullptr;
  parent_ = nullptr;
  hide();
}

void Controller::run(Routine routine) {
  // Counting starts with the next frame, so the current frame's time is not charged to it.
  routines_.push_back({std::move(routine), scene_->frame_number() + 1});
  routines_.back().routine.advance(0);
}

void Controller::after(double seconds, std::function<void()> action) { run(delayed(seconds, std::move(action))); }

void Controller::repeat(double delay, double period, std::function<void()> tick) {
  repeats_.push_back({delay, period, std::move(tick), scene_->frame_number() + 1});
}

void Controller::cancel_repeats() {
  // Only marked, since a tick may call this while its own function runs.
  for (Repeat& each : repeats_) each.cancelled = true;
}

void Controller::load_scene(std::string name) { scene_->request_scene(std::move(name)); }

double Controller::frame_time() const { return scene_->frame_time(); }

void Controller::adopt(const std::shared_ptr<Controller>& guest, Panel& host) { scene_->adopt(guest, host); }

void Controller::enter(Scene& scene, Panel& host) {
  scene_ = &scene;
  host_ = &host;
  place_in(host);
  host.guests_.push_back(this);
  host.restart();
}

void Controller::advance_repeats() {
  for (Repeat& each : repeats_) {
    if (each.first_frame > scene_->frame_number()) continue;
    each.due_in -= frame_time();
    // With 0.2 left, a period of 0.5 and a frame of 1.3, due_in falls to -1.1 and three ticks run,
    // leaving 0.4.
    while (each.due_in <= Routine::kTolerance && !each.cancelled && !destroyed()) {
      each.due_in += each.period;
      each.tick();
    }
  }
  repeats_.remove_if([](const Repeat& each) { return each.cancelled; });
}

void Controller::advance_routines() {
  for (Running& each : routines_) {
    if (each.first_frame <= scene_->frame_number() && !destroyed()) each.routine.advance(frame_time());
  }
  routines_.remove_if([](const Running& each) { return each.routine.done(); });
}

}  // namespace engine
