#pragma once

#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

#include "engine/scene.h"
#include "frontend/bridge/bridge.h"

namespace frontend {

class Slot;

struct WindowStyle {
  bool company = false;
  bool animated = true;  // false stills everything that runs on wall time
};

// Draws the running scene and passes input in. It does not keep time: its owner calls frame().
class GameWindow final : public QQuickWindow {
 public:
  // With a render control, the window is never shown and is drawn only on demand.
  GameWindow(engine::SceneLoader& scenes, WindowStyle style, QQuickRenderControl* render_control = nullptr);
  ~GameWindow() override;

  void frame(double seconds);
  // Brings the layouts up to date with the controllers.
  void sync();

  Bridge& bridge() { return bridge_; }

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void press_topmost_close_control();

  engine::SceneLoader& scenes_;
  QQmlEngine qml_;
  Bridge bridge_;
  std::unique_ptr<QQuickItem> canvas_;
  std::unique_ptr<Slot> scene_slot_;
  int shown_load_ = -1;
};

}  // namespace frontend
