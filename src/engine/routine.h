#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// What a routine awaits. It goes on in the first later frame by which the time has passed.
struct Wait {
  double seconds = 0;
};

inline Wait seconds(double amount) { return {amount}; }
inline Wait next_frame() { return {}; }

// A coroutine for Controller::run(). Take its arguments by value, or by reference to what outlives the controller's
// routines; a lambda with captures must not be one, since the captures die before it does.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    static void unhandled_exception() { throw; }
    std::suspend_always await_transform(Wait wait) {
      seconds_left = wait.seconds;
      return {};
    }

    double seconds_left = 0;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  void advance(double seconds) {
    if (done()) return;
    handle_.promise().seconds_left -= seconds;
    if (handle_.promise().seconds_left <= kTolerance) handle_.resume();
  }
  bool done() const { return handle_.done(); }

  // Sums of frame times are never exact.
  static constexpr double kTolerance = 1e-9;

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
