#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/controller.h"

namespace engine {

// The controllers that are alive together. They are started, updated and drawn in the order of their creation.
class Scene {
 public:
  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Panel& root() { return root_; }

  template <class Guest, class... Arguments>
  Guest& add(Panel& host, Arguments&&... arguments) {
    auto guest = std::make_shared<Guest>(std::forward<Arguments>(arguments)...);
    adopt(guest, host);
    return *guest;
  }

  // The first controller of that type; null when there is none.
  template <class Wanted>
  Wanted* find() const {
    for (const auto& controller : controllers_) {
      auto* wanted = dynamic_cast<Wanted*>(controller.get());
      if (wanted != nullptr && !controller->destroyed()) return wanted;
    }
    return nullptr;
  }

  // Starts, updates, repeating calls, routines, list cells; then frees what was destroyed.
  void frame(double seconds);

  std::uint64_t frame_number() const { return frame_number_; }
  double frame_time() const { return frame_time_; }

  void request_scene(std::string name) { next_scene_ = std::move(name); }
  const std::optional<std::string>& next_scene() const { return next_scene_; }

 private:
  friend class Controller;

  void adopt(const std::shared_ptr<Controller>& guest, Panel& host);
  void start_shown();
  void free_destroyed();
  template <class Step>
  void for_each(Step step);

  Panel root_{nullptr, "scene"};
  std::vector<std::shared_ptr<Controller>> controllers_;
  std::uint64_t frame_number_ = 0;
  double frame_time_ = 1.0 / 60;
  std::optional<std::string> next_scene_;
};

// Holds the running scene and replaces it, after the frame, when a controller asks for another.
class SceneLoader {
 public:
  using Builder = std::function<void(Scene&)>;

  void define(const std::string& name, Builder builder) { builders_[name] = std::move(builder); }

  // Replaces the scene at once, so it is not for controllers. Throws std::out_of_range for an unknown name.
  void load(const std::string& name);
  void frame(double seconds);

  Scene& scene() { return *scene_; }
  const std::string& scene_name() const { return name_; }
  int loads() const { return loads_; }

 private:
  std::map<std::string, Builder> builders_;
  std::unique_ptr<Scene> scene_ = std::make_unique<Scene>();
  std::string name_;
  int loads_ = 0;
};

}  // namespace engine
