#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>

#include <vector>

namespace frontend {

// Tells whether a part of an item lies wholly under opaque boxes that the window draws above it, so that what moves
// there need not be drawn: a software renderer would otherwise paint every box over it again at each step. It looks at
// the window again at most once a second, so a part that a box has just left may stay hidden for that long.
class Occlusion {
 public:
  void set_item(QQuickItem* item);

  // Whether a part of the item, an item that it holds, is hidden.
  bool hides(const QQuickItem& part);
  // Whether a rectangle of the window, where a part of the item lies, is hidden.
  bool hides(const QRectF& area);

 private:
  void look_again();

  QPointer<QQuickItem> item_;
  // Window rectangles that an opaque box drawn above the item fills.
  std::vector<QRectF> filled_;
  QElapsedTimer since_looked_;
};

}  // namespace frontend
