#include "frontend/game_window.h"

#include <QIcon>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>

#include "frontend/art/fonts.h"
#include "frontend/art/sprites.h"
#include "frontend/bridge/painted_items.h"
#include "frontend/bridge/slot.h"
#include "frontend/item_search.h"

// A static library's resources and QML types are linked only when something names them.
void qml_register_types_Tunecrest_Bridge();
static void register_qml() {
  Q_INIT_RESOURCE(layouts);
  Q_INIT_RESOURCE(compiled_layouts);
  qml_register_types_Tunecrest_Bridge();
}

namespace frontend {

namespace {

QString layout_module(const WindowStyle& style) { return style.company ? "Company" : "Label"; }

// How often the slow decorations that run all along (sparks, a ticker, beating bars) move: at about half the frame
// rate, which looks the same for such slow drifts, and lets the software renderer draw half as many frames. All of
// them move in the same frame.
constexpr double kSlowStep = 1.0 / 30;
// A frame that comes a little early still moves them, so that they keep an even pace.
constexpr double kEarlyFrame = 0.008;

// The layouts of the screens that the scene shows first.
std::vector<QUrl> first_layouts(engine::SceneLoader& scenes, const WindowStyle& style) {
  std::vector<QUrl> layouts;
  for (const engine::Controller* guest : scenes.scene().root().guests()) {
    if (guest->shown() && !guest->widget_name().empty()) {
      layouts.push_back(Bridge::layout_url(layout_module(style), *guest));
    }
  }
  return layouts;
}

}  // namespace

LayoutEngine::LayoutEngine(const std::vector<QUrl>& first_layouts) {
  [[maybe_unused]] static const bool kRegistered = (register_qml(), true);
  qml_.setImportPathList(QStringList{"qrc:/qml"} + qml_.importPathList());
  read_early_.push_back(std::make_unique<QQmlComponent>(&qml_, canvas_url(), QQmlComponent::Asynchronous));
  for (const QUrl& layout : first_layouts) {
    read_early_.push_back(std::make_unique<QQmlComponent>(&qml_, layout, QQmlComponent::Asynchronous));
  }
  art::load_fonts();
}

GameWindow::GameWindow(engine::SceneLoader& scenes, WindowStyle style, QQuickRenderControl* render_control)
    : LayoutEngine(first_layouts(scenes, style)),
      QQuickWindow(render_control),
      scenes_(scenes),
      bridge_(qml_, layout_module(style)),
      animated_(style.animated) {
  paint_sprites_ahead_until_drawn(*this);
  setTitle("Tunecrest");
  setIcon(QPixmap::fromImage(art::paint_sprite(style.company ? "app/company" : "app/label", {128, 128})));

  QQmlComponent component(&qml_, canvas_url());
  // Qt cannot be asked for a component's required properties once it has failed to build.
  if (component.isError()) throw std::runtime_error(component.errorString().toStdString());
  canvas_.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
      {{"parent", QVariant::fromValue(contentItem())}, {"company", style.company}, {"animated", style.animated}})));
  if (!canvas_) throw std::runtime_error(component.errorString().toStdString());
  overlays_ = canvas_->property("overlays").value<QQuickItem*>();
}

GameWindow::~GameWindow() {
  scene_slot_.reset();
  canvas_.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameWindow::frame(double seconds) {
  // A window that is drawn only on demand may never draw, and once time runs the first screen has been laid out.
  if (seconds > 0 && !running_) {
    running_ = true;
    stop_painting_sprites_ahead();
    canvas_->setProperty("running", true);
  }
  tap_guard_.advance(seconds);
  scenes_.frame(seconds);
  sync();
  if (animated_ && running_ && seconds > 0) {
    clock_ += seconds;
    canvas_->setProperty("clock", clock_);
    if (clock_ - slow_clock_ >= kSlowStep - kEarlyFrame) {
      slow_clock_ = clock_;
      canvas_->setProperty("slowClock", slow_clock_);
    }
  }
  tap_guard_.frame_drawn();
}

void GameWindow::sync() {
  if (const int load = std::exchange(shown_load_, scenes_.loads()); load != scenes_.loads()) {
    if (load >= 0) tap_guard_.replace_all(size());
    auto* stage = canvas_->property("stage").value<QQuickItem*>();
    scene_slot_ = std::make_unique<Slot>(stage);
    const auto fill_stage = [slot = scene_slot_.get(), stage] { slot->setSize(stage->size()); };
    connect(stage, &QQuickItem::widthChanged, scene_slot_.get(), fill_stage);
    connect(stage, &QQuickItem::heightChanged, scene_slot_.get(), fill_stage);
    fill_stage();
    scene_slot_->set_widget(&bridge_.proxy(scenes_.scene().root()));
  }
  bridge_.sync();
  tap_guard_.look(*overlays_, size());
}

bool GameWindow::event(QEvent* event) {
  // A tap on a scene that is about to be replaced would act on the next scene's state.
  if (event->isInputEvent() && scenes_.scene().next_scene() && event->type() != QEvent::MouseButtonRelease) return true;
  if (turns_into_drag(*event)) let_held_press_through();
  if (another_finger_lands(*event)) {
    // The held finger stays away until it lifts, as one that lands where taps are held while another rests would.
    holding_gesture_ = false;
    held_press_.reset();
  }
  if (is_held_back(*event)) {
    event->accept();  // or the platform would make a mouse's press of a touch that no one took
    return true;
  }
  if (event->type() == QEvent::TouchUpdate || event->type() == QEvent::TouchEnd) {
    return deliver_unheld_fingers(static_cast<QTouchEvent&>(*event));
  }
  const bool handled = QQuickWindow::event(event);
  if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchCancel) tap_guard_.released();
  if (event->isInputEvent()) sync();
  return handled;
}

bool GameWindow::is_held_back(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin: {
      held_fingers_.clear();
      const QPointF point = static_cast<const QPointerEvent&>(event).points().front().scenePosition();
      holding_gesture_ = holds_press_at(point);
      held_press_.reset(holding_gesture_ ? static_cast<const QPointerEvent&>(event).clone() : nullptr);
      if (holding_gesture_ && event.type() == QEvent::TouchBegin) {
        held_fingers_.push_back(static_cast<const QPointerEvent&>(event).points().front().id());
      }
      if (!holding_gesture_) tap_guard_.pressed(press_target(*contentItem(), point));
      return holding_gesture_;
    }
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
      return holding_gesture_;
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
      held_press_.reset();
      return std::exchange(holding_gesture_, false);
    default:
      return false;
  }
}

bool GameWindow::turns_into_drag(const QEvent& event) const {
  if (!holding_gesture_ || held_press_ == nullptr) return false;
  if (event.type() != QEvent::MouseMove && event.type() != QEvent::TouchUpdate) return false;
  const QEventPoint& press = held_press_->points().front();
  const QList<QEventPoint>& points = static_cast<const QPointerEvent&>(event).points();
  const auto now = std::ranges::find_if(points, [&](const QEventPoint& point) { return point.id() == press.id(); });
  return now != points.end() && TapGuard::is_drag(*contentItem(), press.scenePosition(), now->scenePosition());
}

bool GameWindow::another_finger_lands(const QEvent& event) const {
  if (!holding_gesture_ || (event.type() != QEvent::TouchUpdate && event.type() != QEvent::TouchEnd)) return false;
  return std::ranges::any_of(static_cast<const QPointerEvent&>(event).points(), [this](const QEventPoint& point) {
    return point.state() == QEventPoint::Pressed && std::ranges::count(held_fingers_, point.id()) == 0;
  });
}

void GameWindow::let_held_press_through() {
  const std::unique_ptr<QPointerEvent> press = std::move(held_press_);
  holding_gesture_ = false;
  std::erase(held_fingers_, press->points().front().id());
  tap_guard_.pressed(press_target(*contentItem(), press->points().front().scenePosition()));
  QQuickWindow::event(press.get());
}

bool GameWindow::deliver_unheld_fingers(QTouchEvent& event) {
  // A finger that lands while another rests on the screen comes as a pressed point of the gesture under way.
  for (const QEventPoint& point : event.points()) {
    if (point.state() == QEventPoint::Pressed && holds_press_at(point.scenePosition())) {
      held_fingers_.push_back(point.id());
    }
  }
  const auto held = [this](const QEventPoint& point) { return std::ranges::count(held_fingers_, point.id()) > 0; };
  bool handled = true;
  if (std::ranges::none_of(event.points(), held)) {
    handled = QQuickWindow::event(&event);
  } else {
    QList<QEventPoint> others = event.points();
    others.removeIf(held);
    if (std::ranges::any_of(others,
                            [](const QEventPoint& point) { return point.state() != QEventPoint::Stationary; })) {
      QTouchEvent rest(event.type(), event.pointingDevice(), event.modifiers(), others);
      rest.setTimestamp(event.timestamp());
      QQuickWindow::event(&rest);
    }
    event.accept();  // the held fingers too, or the platform would make a mouse's press of one
  }
  for (const QEventPoint& point : event.points()) {
    if (point.state() == QEventPoint::Released) std::erase(held_fingers_, point.id());
  }
  if (event.type() == QEvent::TouchEnd) {
    held_fingers_.clear();
    tap_guard_.released();
  }
  sync();
  return handled;
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
    QQuickWindow::keyPressEvent(event);
  } else if (!event->isAutoRepeat()) {
    press_topmost_close_control();
  }
}

std::optional<GameWindow::CloseControl> GameWindow::topmost_close_control() {
  const std::vector<QQuickItem*> items = drawn_items(*contentItem());
  for (QQuickItem* item : items | std::views::reverse) {
    if (!item->property("closes").toBool()) continue;
    if (const std::optional<QPointF> point = reachable_point(*contentItem(), *item)) return CloseControl{item, *point};
  }
  return std::nullopt;
}

bool GameWindow::holds_back_key() {
  const std::optional<CloseControl> control = topmost_close_control();
  return control && tap_guard_.holds_key(*contentItem(), control->point);
}

void GameWindow::press_topmost_close_control() {
  const std::optional<CloseControl> control = topmost_close_control();
  if (!control || tap_guard_.holds_key(*contentItem(), control->point)) return;
  const QPointer<QQuickItem> item = control->item;
  const int acts = item->property("acts").toInt();
  QMetaObject::invokeMethod(item, "activate");
  if (item == nullptr || item->property("acts").toInt() != acts) tap_guard_.key_acted();
}

}  // namespace frontend
