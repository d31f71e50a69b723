#include "frontend/bridge/painted_items.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

#include <span>

#include "frontend/art/sprites.h"

namespace frontend {
namespace {

void multiply(QImage& image, const QColor& tint) {
  const QRgb by = qPremultiply(tint.rgba());
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<std::size_t>(image.width()))) {
      pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                    qAlpha(pixel) * qAlpha(by) / 255);
    }
  }
}

// Scrolling lists and counting dials ask for the same few pictures again and again.
QImage cached_sprite(const QString& path, QSize size) {
  constexpr qsizetype kCacheBytes = 12'000'000;
  thread_local QCache<QString, QImage> cache(kCacheBytes);
  const QString key = QString("%1 %2 %3").arg(path).arg(size.width()).arg(size.height());
  if (const QImage* known = cache.object(key)) return *known;
  QImage image = art::paint_sprite(path, size);
  cache.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

}  // namespace

SharpItem::SharpItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
  connect(this, &SharpItem::changed, this, &SharpItem::repaint);
}

void SharpItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickPaintedItem::geometryChange(now, before);
  if (now.size() != before.size()) repaint();
}

void SharpItem::repaint() {
  setTextureSize(pixels(size()));
  update();
}

void SpriteItem::set_source(const QString& source) {
  if (source_ == source) return;
  source_ = source;
  const bool known = !source.isEmpty() && art::has_sprite(source);
  if (!known && !source.isEmpty()) qWarning("There is no sprite \"%s\"", qUtf8Printable(source));
  aspect_ = known ? art::sprite_aspect(source) : 1;
  emit sourceChanged();
  update();
}

void SpriteItem::paint(QPainter* painter) {
  if (source_.isEmpty()) return;
  QRectF target({}, QSizeF(aspect_, 1).scaled(size(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
  target.moveCenter(boundingRect().center());
  if (align_left_) target.moveLeft(0);

  QImage image = cached_sprite(source_, pixels(target.size()));
  if (image.isNull()) return;
  if (tint_ != Qt::white) multiply(image, tint_);

  // Filling a shape with the picture, unlike clipping, gives smooth corners.
  QBrush brush(image);
  brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                         .scale(target.width() / image.width(), target.height() / image.height()));
  QRectF area = target & boundingRect();
  area.setWidth(area.width() * std::clamp(fill_, 0.0, 1.0));
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush);
  painter->drawRoundedRect(area, radius_, radius_);
}

void RingItem::paint(QPainter* painter) {
  constexpr double kTurn = 360 * 16;  // QPainter's unit, counted anticlockwise from the right
  const double side = std::min(width(), height()) - thickness_ - 1;
  QRectF circle(0, 0, side, side);
  circle.moveCenter(boundingRect().center());
  painter->setPen(QPen(track_color_, thickness_));
  painter->drawEllipse(circle);
  if (fraction_ <= 0) return;
  painter->setPen(QPen(color_, thickness_, Qt::SolidLine, Qt::RoundCap));
  painter->drawArc(circle, qRound((0.25 - start_turn_) * kTurn), -qRound(fraction_ * kTurn));
}

}  // namespace frontend
