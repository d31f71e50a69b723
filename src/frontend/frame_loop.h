#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "frontend/game_window.h"

namespace frontend {

// Runs the window's frames on wall time, and sleeps while the window cannot be seen.
class FrameLoop {
 public:
  explicit FrameLoop(GameWindow& window);

 private:
  void follow(QWindow::Visibility visibility);

  QTimer timer_;
  QElapsedTimer since_last_frame_;
};

}  // namespace frontend
