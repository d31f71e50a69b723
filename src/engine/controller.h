#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/list_view.h"
#include "engine/routine.h"
#include "engine/widgets.h"

namespace engine {

class Scene;

// A screen or a pop-up: widgets, the handlers that its layout calls, and behaviour over time.
class Controller : public Group {
 public:
  // `layout` names its QML file; a controller without one draws nothing itself.
  explicit Controller(std::string layout = {}) : Group(nullptr, std::move(layout)) {}
  ~Controller() override { destroy(); }

  // Creates a controller in one of this scene's panels. The scene owns it.
  template <class Guest, class... Arguments>
  std::shared_ptr<Guest> spawn(Panel& host, Arguments&&... arguments) {
    auto guest = std::make_shared<Guest>(std::forward<Arguments>(arguments)...);
    adopt(guest, host);
    return guest;
  }

  // It leaves the screen and stops at once; its memory is freed after the running handler or frame.
  void destroy();
  bool destroyed() const { return host_ == nullptr; }

  // The routine runs to its first wait at once. It goes on while the controller is hidden.
  void run(Routine routine);
  void after(double seconds, std::function<void()> action);

  // Every due tick runs, one by one, however slow the frame.
  void repeat(double delay, double period, std::function<void()> tick);
  void cancel_repeats();

  // Takes effect after the frame.
  void load_scene(std::string name);

  double frame_time() const;

  // Wraps a callback that may come late, so that it does nothing once this controller is gone.
  template <class Callback>
  auto while_alive(Callback callback) {
    return [self = self_, callback = std::move(callback)](auto&&... arguments) {
      if (const auto alive = self.lock(); alive && !alive->destroyed()) callback(arguments...);
    };
  }

 protected:
  // Once, when first shown, before the first update.
  virtual void start() {}
  // Every frame while it and all its ancestors are shown.
  virtual void update() {}

 private:
  friend class ListView;
  friend class Scene;

  struct Running {
    Routine routine;
    std::uint64_t first_frame;
  };
  struct Repeat {
    double due_in;
    double period;
    std::function<void()> tick;
    std::uint64_t first_frame;
    bool cancelled = false;
  };

  void adopt(const std::shared_ptr<Controller>& guest, Panel& host);
  void enter(Scene& scene, Panel& host);
  bool active() const { return !destroyed() && visible(); }
  void advance_repeats();
  void advance_routines();

  Scene* scene_ = nullptr;
  Panel* host_ = nullptr;
  std::weak_ptr<Controller> self_;
  bool started_ = false;
  std::list<Running> routines_;
  std::list<Repeat> repeats_;
  std::vector<ListView*> lists_;
};

// The one pop-up that its owner has spawned, if it still exists.
template <class Guest>
class Copy {
 public:
  // Replaces the earlier one.
  template <class... Arguments>
  Guest& create(Controller& owner, Panel& host, Arguments&&... arguments) {
    destroy();
    const std::shared_ptr<Guest> guest = owner.spawn<Guest>(host, std::forward<Arguments>(arguments)...);
    guest_ = guest;
    return *guest;
  }

  // Harmless when there is none.
  void destroy() {
    if (Guest* guest = get()) guest->destroy();
  }

  Guest* get() const {
    const std::shared_ptr<Guest> guest = guest_.lock();
    return guest && !guest->destroyed() ? guest.get() : nullptr;
  }

 private:
  std::weak_ptr<Guest> guest_;
};

}  // namespace engine
