#include "frontend/tap_guard.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "frontend/item_search.h"

namespace frontend {
namespace {

// The frames of a tap that a script spaces exactly kHold apart do not add up to it exactly.
constexpr double kSlack = 1e-6;
// How long a frame takes when nothing holds the machine up: input lands at most that long before the next frame, and
// what it sets off is held as long as it always was while frames come at that rate.
constexpr double kSteadyFrame = 1.0 / 60;

std::vector<QRectF> press_areas(QQuickItem& surface, QSizeF window) {
  if (surface.property("coversScreen").toBool()) return {QRectF({}, window)};
  std::vector<QRectF> areas;
  for (QQuickItem* item : drawn_items(surface)) {
    if (item != &surface && takes_presses(*item)) areas.push_back(visible_area(*item));
  }
  return areas;
}

// Whether the flickable would move its content along an axis where the press moved `moved`, past the distance at which
// it starts to drag: not where it already stands at that end, or where its content fits.
bool scrolls(const QQuickItem& flickable, double moved, const char* at_beginning, const char* at_end) {
  if (std::abs(moved) <= QGuiApplication::styleHints()->startDragDistance()) return false;
  return !flickable.property(moved > 0 ? at_beginning : at_end).toBool();
}

}  // namespace

void TapGuard::advance(double seconds) {
  clock_ += seconds;
  between_frames_ = false;
  const double from_input = clock_ + kHold - kSteadyFrame;
  for (Hold& each : holds_) {
    if (std::exchange(each.set_by_input, false)) each.until = std::max(each.until, from_input);
  }
  if (std::exchange(key_held_by_input_, false)) key_held_until_ = std::max(key_held_until_, from_input);
}

void TapGuard::hold_from_now(Hold& hold) {
  hold.until = clock_ + kHold;
  hold.set_by_input = between_frames_;
}

void TapGuard::key_acted() {
  key_held_until_ = clock_ + kHold;
  key_held_by_input_ = between_frames_;
}

void TapGuard::look(QQuickItem& layer, QSizeF window) {
  layer_ = &layer;
  std::vector<Surface> now;
  for (QQuickItem* item : layer.childItems()) {
    if (!item->isVisible()) continue;
    const bool live = item->property("live").toBool();
    // A closing surface's presses are those it took while it was live.
    const auto before = std::ranges::find_if(surfaces_, [&](const Surface& each) { return each.item == item; });
    std::vector<QRectF> areas = live || before == surfaces_.end() ? press_areas(*item, window) : before->areas;
    now.push_back({item, item->z(), live, std::move(areas)});
  }
  for (const Surface& before : surfaces_) {
    const auto still = std::ranges::find_if(now, [&](const Surface& each) { return each.item == before.item; });
    if (still == now.end() || !still->live) hold_from_now(hold_for(before));
  }
  for (const Surface& surface : now) {
    const bool is_new = std::ranges::none_of(surfaces_, [&](const Surface& each) { return each.item == surface.item; });
    if (!surface.live || is_new) hold_from_now(hold_for(surface));
  }
  surfaces_ = std::move(now);
  std::erase_if(holds_, [this](const Hold& hold) { return hold.until + kSlack < clock_; });
}

void TapGuard::replace_all(QSizeF window) {
  hold_from_now(holds_.emplace_back(Hold{nullptr, {QRectF({}, window)}, std::numeric_limits<double>::infinity()}));
}

void TapGuard::pressed(QQuickItem* item) {
  const QVariant acts = item != nullptr ? item->property("acts") : QVariant();
  if (!acts.isValid() || item->property("repeats").toBool()) {
    press_ = {};
    return;
  }
  press_ = {item, acts.toInt(), visible_area(*item)};
}

void TapGuard::released() {
  const Press press = std::exchange(press_, {});
  if (press.control == nullptr || press.control->property("acts").toInt() == press.acts) return;
  QQuickItem* surface = surface_of(press.control);
  const auto found = std::ranges::find_if(surfaces_, [&](const Surface& each) { return each.item == surface; });
  const double z = found != surfaces_.end() ? found->z : -std::numeric_limits<double>::infinity();
  hold_from_now(holds_.emplace_back(Hold{nullptr, {press.area}, z}));
}

TapGuard::Hold& TapGuard::hold_for(const Surface& surface) {
  const auto found = std::ranges::find_if(
      holds_, [&](const Hold& hold) { return hold.surface != nullptr && hold.surface == surface.item; });
  if (found != holds_.end()) return *found;
  return holds_.emplace_back(Hold{surface.item, surface.areas, surface.z, 0});
}

QQuickItem* TapGuard::surface_of(QQuickItem* item) const {
  while (item != nullptr && item->parentItem() != layer_) item = item->parentItem();
  return item;
}

bool TapGuard::holds_key(QQuickItem& root, QPointF point) const {
  return clock_ <= key_held_until_ + kSlack || holds(root, point);
}

bool TapGuard::is_drag(QQuickItem& root, QPointF from, QPointF to) {
  // A control inside a flickable takes the press first, and the flickable takes it over once it moves that far: so a
  // control acts only where nothing beneath would.
  for (QQuickItem* item = press_target(root, from); item != nullptr; item = item->parentItem()) {
    const QPointF moved = item->mapFromScene(to) - item->mapFromScene(from);
    if (item->property("controlKind").toString() == "slider") {
      return std::max(std::abs(moved.x()), std::abs(moved.y())) > QGuiApplication::styleHints()->startDragDistance();
    }
    if (item->inherits("QQuickFlickable") && item->property("interactive").toBool() &&
        (scrolls(*item, moved.x(), "atXBeginning", "atXEnd") || scrolls(*item, moved.y(), "atYBeginning", "atYEnd"))) {
      return true;
    }
  }
  return false;
}

bool TapGuard::holds(QQuickItem& root, QPointF point) const {
  QQuickItem* target = nullptr;
  bool target_known = false;
  return std::ranges::any_of(holds_, [&](const Hold& hold) {
    if (clock_ > hold.until + kSlack) return false;
    if (std::ranges::none_of(hold.areas, [&](const QRectF& area) { return area.contains(point); })) return false;
    if (!std::exchange(target_known, true)) target = surface_of(press_target(root, point));
    return std::ranges::none_of(surfaces_, [&](const Surface& each) {
      return each.item == target && target != nullptr && each.live && each.z > hold.z;
    });
  });
}

}  // namespace frontend
