/*
 * Turns drawing calls given in units, 100 to the canvas height, into QPainter fills and strokes.
 * The constructor scales the painter once; after that the shape methods build a path and pass it
 * to fill() or stroke(). Lettering and icons go the same way, as outlines scaled by a transform of
 * their own. The painter is the caller's and its state is shared, so push() and pop() must stay
 * paired, and trim_to() has to put the composition mode back before anything else is drawn.
 */
#include "frontend/art/canvas.h"

#include <QPainter>
#include <QSvgRenderer>

#include "frontend/art/fonts.h"
#include "frontend/art/resources.h"

namespace frontend::art {
namespace {

// Glyphs are taken as outlines at this size and then scaled, so that hinting never bends them.
constexpr int kGlyphSize = 240;

QFont outline_font(const QString& family, QFont::Weight weight) {
  QFont font(family, -1, weight);
  font.setPixelSize(kGlyphSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The winding rule keeps a glyph solid where its contours overlap; the default odd-even rule would
// punch holes there.
QPainterPath lettering(const QFont& font, const QString& words) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  path.addText(0, 0, font, words);
  return path;
}

}  // namespace

void prepare_painting_fonts() {
  lettering(outline_font(icon_family(), QFont::Normal), QStringLiteral("star"));
  lettering(outline_font(heading_family(), QFont::Bold), QStringLiteral("H"));
}

Canvas::Canvas(QPainter& painter, QSize pixels, double aspect)
    : painter_(painter), width_(100 * aspect), pixel_(100.0 / pixels.height()) {
  painter_.setRenderHint(QPainter::Antialiasing);
  // 512 x 256 pixels at aspect 2 give a width of 200 and 2.56 pixels per unit on both axes. Pixels
  // in another proportion than the aspect stretch the picture.
  painter_.scale(pixels.width() / width_, pixels.height() / 100.0);
}

// Overshoots by one unit on all sides, so that the box's antialiased edge falls outside the
// picture.
void Canvas::flood(const Paint& paint) { box(-1, -1, width_ + 2, 102, paint); }

void Canvas::fill(const QPainterPath& shape, const Paint& paint) { painter_.fillPath(shape, paint.brush); }

void Canvas::stroke(const QPainterPath& shape, double thickness, const Paint& paint) {
  painter_.strokePath(shape, QPen(paint.brush, thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::soft_fill(const QPainterPath& shape, double rounding, const Paint& paint) {
  fill(shape, paint);
  // The pen straddles the outline, so half its width, `rounding`, lands outside. The inner half is
  // painted twice, which a translucent paint would show.
  stroke(shape, 2 * rounding, paint);
}

void Canvas::box(double x, double y, double width, double height, const Paint& paint, double radius) {
  fill(rounded(x, y, width, height, radius), paint);
}

void Canvas::oval(double x, double y, double radius_x, double radius_y, const Paint& paint) {
  QPainterPath path;
  path.addEllipse({x, y}, radius_x, radius_y);
  fill(path, paint);
}

void Canvas::ring(double x, double y, double radius, double thickness, const Paint& paint) {
  QPainterPath band = circle(x, y, radius + thickness / 2);
  band.addPath(circle(x, y, radius - thickness / 2));
  fill(band, paint);
}

void Canvas::arc(double x, double y, double radius, double from, double to, double thickness, const Paint& paint) {
  QPainterPath path(polar(x, y, radius, from));
  // Angles run clockwise from the top, but Qt counts anticlockwise from the right: 0 to 90 becomes
  // start 90, sweep -90. The path has to begin at that same point, or arcTo() adds a joining line.
  path.arcTo(x - radius, y - radius, 2 * radius, 2 * radius, 90 - from, from - to);
  stroke(path, thickness, paint);
}

void Canvas::line(QPointF from, QPointF to, double thickness, const Paint& paint) {
  QPainterPath path(from);
  path.lineTo(to);
  stroke(path, thickness, paint);
}

void Canvas::glow(double x, double y, double radius, Rgb colour, double opacity) {
  disc(x, y, radius, halo(colour, opacity, x, y, radius));
}

void Canvas::rays(double x, double y, int count, const Paint& paint, double turn) {
  // A ray fills half its step: 12 rays are 15 degrees wide with gaps of 15.
  const double step = 360.0 / count;
  for (int i = 0; i < count; ++i) {
    const double angle = turn + i * step;
    fill(polygon({{x, y}, polar(x, y, 170, angle - step / 4), polar(x, y, 170, angle + step / 4)}), paint);
  }
}

void Canvas::icon(const char* name, double x, double y, double size, const Paint& paint) {
  const QPainterPath glyph = lettering(outline_font(icon_family(), QFont::Normal), QLatin1String(name));
  // An unknown name forms no ligature and comes out as a row of letters.
  if (glyph.isEmpty() || glyph.boundingRect().right() > 1.1 * kGlyphSize) qWarning("Unknown icon: %s", name);
  const double scale = size / kGlyphSize;
  // Maps the path and not the painter, so a gradient paint keeps its canvas coordinates. The
  // baseline goes to the bottom of the size x size box.
  fill(QTransform(scale, 0, 0, scale, x - size / 2, y + size / 2).map(glyph), paint);
}

void Canvas::text(const QString& words, double x, double y, double height, const Paint& paint) {
  const QFont font = outline_font(heading_family(), QFont::Bold);
  const QPainterPath letters = lettering(font, words);
  // Measures a capital H, not the words, so that descenders or accents don't change the letter
  // size.
  const double scale = height / lettering(font, QStringLiteral("H")).boundingRect().height();
  const double left = x - scale * letters.boundingRect().center().x();
  fill(QTransform(scale, 0, 0, scale, left, y + height / 2).map(letters), paint);
}

void Canvas::svg(const char* file_name) {
  QSvgRenderer(resource_path(file_name)).render(&painter_, QRectF(0, 0, width_, 100));
}

void Canvas::trim_to(const QPainterPath& shape) {
  // The oversized box and the shape form one path, in which the shape is the hole. DestinationOut
  // then erases by the paint's opacity; its colour doesn't matter.
  QPainterPath outside = rounded(-10, -10, width_ + 20, 120, 0);
  outside.addPath(shape);
  painter_.setCompositionMode(QPainter::CompositionMode_DestinationOut);
  fill(outside, kWhite);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void Canvas::push(const QTransform& transform) {
  painter_.save();
  // True combines with the current transform, so nested calls add up and the unit scale survives.
  painter_.setTransform(transform, true);
}

void Canvas::pop() { painter_.restore(); }

}  // namespace frontend::art
