#pragma once

#include <QQuickItem>

#include <vector>

// Finds what a finger would find.
namespace frontend {

// The items under `root` that are drawn, from back to front.
std::vector<QQuickItem*> drawn_items(QQuickItem& root);

// The part of the item that its clipping ancestors and the window leave, in window coordinates.
QRectF visible_area(const QQuickItem& item);

// Whether the item takes presses itself, rather than letting them through.
bool takes_presses(const QQuickItem& item);

// The item that would take a press at that point of the window; null when none would.
QQuickItem* press_target(QQuickItem& root, QPointF point);

// A point at which a press reaches the item.
std::optional<QPointF> reachable_point(QQuickItem& root, const QQuickItem& item);

}  // namespace frontend
