/*
 * Walks the item tree by Qt Quick's stacking of siblings, to tell what is drawn and what a press
 * would reach. Both walks get siblings from children_back_to_front: gather_drawn takes them in
 * that order, press_target in reverse, so that the front one answers first. reachable_point checks
 * points of visible_area against press_target, so it agrees with the hit test.
 */
#include "frontend/item_search.h"

#include <QQuickWindow>

#include <algorithm>

namespace frontend {
namespace {

QList<QQuickItem*> children_back_to_front(const QQuickItem& item) {
  QList<QQuickItem*> children = item.childItems();
  const auto lower = [](const QQuickItem* left, const QQuickItem* right) { return left->z() < right->z(); };
  // The sort must be stable, since of siblings with the same z the later one lies on top: z values
  // 0, 1, 0 give first, third, second.
  if (!std::is_sorted(children.cbegin(), children.cend(), lower)) std::ranges::stable_sort(children, lower);
  return children;
}

void gather_drawn(QQuickItem& item, std::vector<QQuickItem*>& items) {
  if (!item.isVisible() || item.opacity() <= 0) return;
  items.push_back(&item);
  for (QQuickItem* child : children_back_to_front(item)) gather_drawn(*child, items);
}

}  // namespace

// A Text declares mouse buttons too, for links, but lets presses through.
bool takes_presses(const QQuickItem& item) {
  return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

std::vector<QQuickItem*> drawn_items(QQuickItem& root) {
  std::vector<QQuickItem*> items;
  gather_drawn(root, items);
  return items;
}

QRectF visible_area(const QQuickItem& item) {
  // The item must be in a window, whose size is read here.
  QRectF area = item.mapRectToScene({0, 0, item.width(), item.height()}) & QRectF({}, item.window()->size());
  for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
    if (above->clip()) area &= above->mapRectToScene({0, 0, above->width(), above->height()});
  }
  return area;
}

QQuickItem* press_target(QQuickItem& root, QPointF point) {
  if (!root.isVisible() || !root.isEnabled()) return nullptr;
  const auto is_hit = [&] { return root.contains(root.mapFromScene(point)); };
  // Only a clipping item rules out its children by its own bounds; otherwise a child that sticks
  // out can still be hit.
  if (root.clip() && !is_hit()) return nullptr;
  const QList<QQuickItem*> children = children_back_to_front(root);
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (QQuickItem* target = press_target(**child, point)) return target;
  }
  return takes_presses(root) && is_hit() ? &root : nullptr;
}

std::optional<QPointF> reachable_point(QQuickItem& root, const QQuickItem& item) {
  const QRectF area = visible_area(item);
  if (area.isEmpty()) return std::nullopt;
  // The middle of a card may belong to a button inside it.
  for (const QPointF share : {QPointF(0.5, 0.5), QPointF(0.1, 0.1), QPointF(0.9, 0.9)}) {
    // An area at (100, 200) of 50 by 20 gives (125, 210), then (105, 202), then (145, 218).
    const QPointF point = area.topLeft() + QPointF(area.width() * share.x(), area.height() * share.y());
    if (press_target(root, point) == &item) return point;
  }
  return std::nullopt;
}

}  // namespace frontend
