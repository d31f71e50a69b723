#include "engine/scene.h"

#include <algorithm>

namespace engine {

// By index, since a step may spawn controllers.
template <class Step>
void Scene::for_each(Step step) {
  for (std::size_t index = 0; index < controllers_.size(); ++index) step(*controllers_[index]);
}

Scene::~Scene() {
  while (!controllers_.empty()) controllers_.pop_back();
}

void Scene::frame(double seconds) {
  ++frame_number_;
  frame_time_ = seconds;

  start_shown();
  for_each([](Controller& controller) {
    if (controller.active() && !std::exchange(controller.started_, true)) controller.start();
    if (controller.active()) controller.update();
  });
  for_each([](Controller& controller) { controller.advance_repeats(); });
  for_each([](Controller& controller) { controller.advance_routines(); });
  // What this frame has shown must not be drawn blank.
  start_shown();
  for_each([](Controller& controller) {
    if (!controller.active()) return;
    for (ListView* list : controller.lists_) list->draw_cells();
  });
  free_destroyed();
}

void Scene::adopt(const std::shared_ptr<Controller>& guest, Panel& host) {
  controllers_.push_back(guest);
  guest->self_ = guest;
  guest->enter(*this, host);
}

void Scene::start_shown() {
  for_each([](Controller& controller) {
    if (controller.active() && !std::exchange(controller.started_, true)) controller.start();
  });
}

// Freeing a controller destroys the guests of its panels, so this goes on until none is left.
void Scene::free_destroyed() {
  for (;;) {
    const auto found = std::ranges::find_if(controllers_, [](const auto& each) { return each->destroyed(); });
    if (found == controllers_.end()) return;
    controllers_.erase(found);
  }
}

void SceneLoader::load(const std::string& name) {
  const Builder& build = builders_.at(name);
  name_ = name;
  ++loads_;
  scene_ = std::make_unique<Scene>();
  build(*scene_);
}

void SceneLoader::frame(double seconds) {
  scene_->frame(seconds);
  const auto next = scene_->next_scene();
  if (!next) return;
  load(*next);
  // The new scene fills its widgets before anything draws it.
  scene_->frame(seconds);
}

}  // namespace engine
