#pragma once

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTouchEvent>

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene.h"
#include "frontend/bridge/bridge.h"
#include "frontend/tap_guard.h"

namespace frontend {

class Slot;

struct WindowStyle {
  bool company = false;
  bool animated = true;  // false stills everything that runs on wall time
};

// The layouts' engine, which starts reading the canvas and the first layouts on its loader thread while the fonts are
// registered. It comes before the window: a window that sees fonts registered drops all that its thread has loaded of
// them before its first frame, and lays out every text again.
class LayoutEngine {
 protected:
  explicit LayoutEngine(const std::vector<QUrl>& first_layouts);

  static QUrl canvas_url() { return QUrl("qrc:/qml/Tunecrest/Kit/GameCanvas.qml"); }

  QQmlEngine qml_;

 private:
  std::vector<std::unique_ptr<QQmlComponent>> read_early_;
};

// Draws the running scene and passes input in. It does not keep time: its owner calls frame().
class GameWindow final : private LayoutEngine, public QQuickWindow {
 public:
  // With a render control, the window is never shown and is drawn only on demand.
  GameWindow(engine::SceneLoader& scenes, WindowStyle style, QQuickRenderControl* render_control = nullptr);
  ~GameWindow() override;

  void frame(double seconds);
  // Brings the layouts up to date with the controllers.
  void sync();

  Bridge& bridge() { return bridge_; }
  // Whether a press there now would be ignored, since it would land on what a panel has just uncovered.
  bool holds_press_at(QPointF point) { return tap_guard_.holds(*contentItem(), point); }
  // Whether Back or Escape now would be ignored, as a tap on the control that it presses would be, or since it has
  // just pressed one.
  bool holds_back_key();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct CloseControl {
    QQuickItem* item;
    QPointF point;  // where a press reaches it
  };
  // The one that Back and Escape press.
  std::optional<CloseControl> topmost_close_control();
  void press_topmost_close_control();
  // A press that is held back takes the rest of its gesture with it, unless it moves on as a drag.
  bool is_held_back(const QEvent& event);
  bool turns_into_drag(const QEvent& event) const;
  // Whether a finger lands beside the one that lands where presses are held back and rests.
  bool another_finger_lands(const QEvent& event) const;
  // Gives the items the press that was held back, so that the move which made it a drag reaches them as one.
  void let_held_press_through();
  // Gives the items a touch without the fingers that landed where presses are held back; those stay away until they
  // lift, while the others go on as they were.
  bool deliver_unheld_fingers(QTouchEvent& event);

  engine::SceneLoader& scenes_;
  Bridge bridge_;
  std::unique_ptr<QQuickItem> canvas_;
  QQuickItem* overlays_ = nullptr;  // the canvas's layer of overlays, which the tap guard looks at every frame
  bool running_ = false;            // whether frame() has been given time
  bool animated_;
  // The decorations' clocks, in seconds of wall time: one for every frame, and one that the slow ones follow.
  double clock_ = 0;
  double slow_clock_ = 0;
  std::unique_ptr<Slot> scene_slot_;
  int shown_load_ = -1;
  TapGuard tap_guard_;
  bool holding_gesture_ = false;
  std::unique_ptr<QPointerEvent> held_press_;
  std::vector<int> held_fingers_;
};

}  // namespace frontend
