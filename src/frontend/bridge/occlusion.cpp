#include "frontend/bridge/occlusion.h"

#include <QJSValue>
#include <QQmlListReference>
#include <QQuickWindow>

#include <algorithm>

#include "frontend/item_search.h"

namespace frontend {
namespace {

constexpr int kLookEveryMilliseconds = 1000;

bool is_opaque(const QColor& color) { return color.isValid() && color.alpha() == 255; }

// Whether the item is drawn as it is: upright, and not faded by itself or by anything that holds it.
bool drawn_as_it_is(const QQuickItem& item) {
  for (const QQuickItem* at = &item; at != nullptr; at = at->parentItem()) {
    if (at->opacity() < 1 || at->rotation() != 0) return false;
  }
  return true;
}

// Whether a rectangle's fill hides what lies under it, with a colour or a gradient.
bool fills_opaquely(const QQuickItem& box) {
  const auto gradient = box.property("gradient").value<QJSValue>();
  if (gradient.isUndefined() || gradient.isNull()) return is_opaque(box.property("color").value<QColor>());
  QObject* stops_owner = gradient.toQObject();
  if (stops_owner == nullptr) return false;  // one of Qt's named gradients
  const QQmlListReference stops(stops_owner, "stops");
  if (!stops.isValid() || stops.count() == 0) return false;
  for (qsizetype stop = 0; stop < stops.count(); ++stop) {
    if (!is_opaque(stops.at(stop)->property("color").value<QColor>())) return false;
  }
  return true;
}

// The window rectangles that an opaque box fills whole, within what its clipping ancestors leave of it.
void add_filled(const QQuickItem& box, std::vector<QRectF>& filled) {
  if (!box.inherits("QQuickRectangle") || box.width() <= 0 || box.height() <= 0) return;
  if (!drawn_as_it_is(box) || !fills_opaquely(box)) return;
  const QRectF whole = box.mapRectToScene({0, 0, box.width(), box.height()});
  const double scale = whole.width() / box.width();
  const auto* border = box.property("border").value<QObject*>();
  // The outermost pixels are smoothed, and a border may be translucent.
  const double edge = 1 + scale * (border != nullptr ? border->property("width").toDouble() : 0);
  const QRectF inner = whole.adjusted(edge, edge, -edge, -edge);
  const QRectF seen = visible_area(box);
  const double radius = scale * std::min(box.property("radius").toDouble(), std::min(box.width(), box.height()) / 2);
  // Without its round corners, a box fills two rectangles across each other.
  for (const QRectF& part : {inner.adjusted(radius, 0, -radius, 0), inner.adjusted(0, radius, 0, -radius)}) {
    if (const QRectF kept = part & seen; !kept.isEmpty()) filled.push_back(kept);
    if (radius <= 0) break;
  }
}

}  // namespace

void Occlusion::set_item(QQuickItem* item) {
  if (item_ == item) return;
  item_ = item;
  since_looked_.invalidate();
}

bool Occlusion::hides(const QQuickItem& part) {
  return hides(part.mapRectToScene({0, 0, part.width(), part.height()}));
}

bool Occlusion::hides(const QRectF& area) {
  if (item_ == nullptr || item_->window() == nullptr) return false;
  if (!since_looked_.isValid() || since_looked_.elapsed() >= kLookEveryMilliseconds) {
    look_again();
    since_looked_.start();
  }
  return std::ranges::any_of(filled_, [&area](const QRectF& box) { return box.contains(area); });
}

void Occlusion::look_again() {
  filled_.clear();
  const std::vector<QQuickItem*> drawn = drawn_items(*item_->window()->contentItem());
  const auto own = std::ranges::find(drawn, item_.data());
  if (own == drawn.end()) return;
  // What the item holds is drawn after it, but is part of it.
  for (auto above = std::next(own); above != drawn.end(); ++above) {
    if (!item_->isAncestorOf(*above)) add_filled(**above, filled_);
  }
}

}  // namespace frontend
