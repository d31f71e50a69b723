/*
 * A repeating timer drives the window's frames by measured time, and the window's visibility
 * starts and stops it.
 */
#include "frontend/frame_loop.h"

#include <algorithm>

namespace frontend {
namespace {

constexpr int kFrameMilliseconds = 16;
// After a stall or a suspend the game goes on from where it was.
constexpr double kLongestFrame = 0.25;

}  // namespace

FrameLoop::FrameLoop(GameWindow& window) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kFrameMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, &window, [this, &window] {
    const double seconds = static_cast<double>(since_last_frame_.nsecsElapsed()) / 1e9;
    // Restarted before the frame runs, so that the frame's own duration counts towards the next.
    since_last_frame_.start();
    window.frame(std::min(seconds, kLongestFrame));
  });
  QObject::connect(&window, &QWindow::visibilityChanged, &timer_, [this](QWindow::Visibility now) { follow(now); });
  // The signal reports only changes, so the current visibility is applied here.
  follow(window.visibility());
}

void FrameLoop::follow(QWindow::Visibility visibility) {
  if (visibility == QWindow::Hidden || visibility == QWindow::Minimized) {
    timer_.stop();
    return;
  }
  // Leaves the time spent hidden out of the next frame.
  since_last_frame_.start();
  timer_.start();
}

}  // namespace frontend
