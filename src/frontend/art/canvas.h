#pragma once

#include <QSize>
#include <QTransform>

#include "frontend/art/paint.h"
#include "frontend/art/shapes.h"

class QPainter;

namespace frontend::art {

// Sets up, for the calling thread, the fonts that painters draw icons and lettering in, which each thread that paints
// sets up for itself the first time otherwise.
void prepare_painting_fonts();

// A drawing surface 100 units high and 100 x aspect wide, whatever its size in pixels.
class Canvas {
 public:
  Canvas(QPainter& painter, QSize pixels, double aspect);

  double width() const { return width_; }
  double pixel() const { return pixel_; }  // the height of one pixel, in units

  void flood(const Paint& paint);
  void fill(const QPainterPath& shape, const Paint& paint);
  void fill(const char* data, const Paint& paint) { fill(outline(data), paint); }
  void stroke(const QPainterPath& shape, double thickness, const Paint& paint);
  void stroke(const char* data, double thickness, const Paint& paint) { stroke(outline(data), thickness, paint); }
  // Fills a shape grown by `rounding`, which takes the edge off its corners. For opaque paints.
  void soft_fill(const QPainterPath& shape, double rounding, const Paint& paint);

  void box(double x, double y, double width, double height, const Paint& paint, double radius = 0);
  void disc(double x, double y, double radius, const Paint& paint) { fill(circle(x, y, radius), paint); }
  void oval(double x, double y, double radius_x, double radius_y, const Paint& paint);
  void ring(double x, double y, double radius, double thickness, const Paint& paint);
  void arc(double x, double y, double radius, double from, double to, double thickness, const Paint& paint);
  void line(QPointF from, QPointF to, double thickness, const Paint& paint);
  void glow(double x, double y, double radius, Rgb colour, double opacity);
  void rays(double x, double y, int count, const Paint& paint, double turn = 0);

  // A glyph of the icon font, and a line in the heading font with capitals `height` high; both centred on x, y.
  void icon(const char* name, double x, double y, double size, const Paint& paint);
  void text(const QString& words, double x, double y, double height, const Paint& paint);
  void svg(const char* file_name);

  // Runs `draw` with the origin at x, y, scaled and turned about it.
  template <typename Draw>
  void at(double x, double y, double scale, double angle, Draw draw) {
    push(QTransform().translate(x, y).scale(scale, scale).rotate(angle));
    draw();
    pop();
  }

  // Runs `draw`, flipped left to right if asked.
  template <typename Draw>
  void flipped(bool flip, Draw draw) {
    push(flip ? QTransform(-1, 0, 0, 1, width_, 0) : QTransform());
    draw();
    pop();
  }

  // Runs `draw` for one side of a symmetric figure and again for the other.
  template <typename Draw>
  void mirrored(Draw draw) {
    draw();
    flipped(true, draw);
  }

  // Erases all that has been drawn outside the shape; unlike a clip, it leaves a smooth edge.
  void trim_to(const QPainterPath& shape);

 private:
  void push(const QTransform& transform);
  void pop();

  QPainter& painter_;
  double width_;
  double pixel_;
};

}  // namespace frontend::art
