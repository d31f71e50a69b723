#include "frontend/bridge/painted_items.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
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

// Scrolling lists and counting dials ask for the same few pictures again and again. The first screen's pictures are
// painted on worker threads while its layouts are still being placed, so the cache is shared between threads: an entry
// is a picture that is painted or being painted, and whoever needs it waits for it.
class SpriteCache {
 public:
  using Picture = std::shared_future<QImage>;

  // A few workers suffice for one screen, and each one costs a start, a join and its own fonts.
  SpriteCache() { workers_.setMaxThreadCount(std::min(workers_.maxThreadCount(), 4)); }

  // Starts painting the sprite on a worker unless it is known already.
  Picture prepare(const QString& path, QSize size) {
    return find_or_add(path, size, [this](std::packaged_task<QImage()>& task) {
      workers_.start([task = std::make_shared<std::packaged_task<QImage()>>(std::move(task))] { (*task)(); });
    });
  }

  // The painted sprite, painted here if nobody has started it.
  QImage get(const QString& path, QSize size) {
    return find_or_add(path, size, [](std::packaged_task<QImage()>& task) { task(); }).get();
  }

 private:
  template <typename Run>
  Picture find_or_add(const QString& path, QSize size, Run run) {
    const QString key = QString("%1 %2 %3").arg(path).arg(size.width()).arg(size.height());
    std::packaged_task<QImage()> task([path, size] { return art::paint_sprite(path, size); });
    Picture picture;
    {
      const std::scoped_lock lock(mutex_);
      if (const Picture* known = pictures_.object(key)) return *known;
      picture = task.get_future().share();
      pictures_.insert(key, new Picture(picture), qsizetype{4} * size.width() * size.height());
    }
    run(task);
    return picture;
  }

  static constexpr qsizetype kCacheBytes = 12'000'000;
  std::mutex mutex_;
  QCache<QString, Picture> pictures_{kCacheBytes};
  QThreadPool workers_;  // last, so that it finishes before the pictures are destroyed
};

SpriteCache& sprite_cache() {
  static SpriteCache cache;
  return cache;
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

SpriteItem::SpriteItem(QQuickItem* parent) : SharpItem(parent) {
  connect(this, &SpriteItem::changed, this, &QQuickItem::polish);
}

SpriteItem::~SpriteItem() {
  // A worker must not go on painting for an item, and so perhaps for a window, that is gone.
  for (const auto& picture : prepared_) picture.wait();
}

void SpriteItem::set_source(const QString& source) {
  if (source_ == source) return;
  source_ = source;
  const bool known = !source.isEmpty() && art::has_sprite(source);
  if (!known && !source.isEmpty()) qWarning("There is no sprite \"%s\"", qUtf8Printable(source));
  aspect_ = known ? art::sprite_aspect(source) : 1;
  emit sourceChanged();
  polish();
  update();
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
  SharpItem::geometryChange(now, before);
  if (now.size() != before.size()) polish();
}

// Items are polished once their layouts have placed them, just before the frame is painted.
void SpriteItem::updatePolish() {
  if (source_.isEmpty() || !isVisible() || width() <= 0 || height() <= 0 || !art::has_sprite(source_)) return;
  std::erase_if(prepared_, [](const auto& picture) {
    return picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  prepared_.push_back(sprite_cache().prepare(source_, pixels(target().size())));
}

QRectF SpriteItem::target() const {
  QRectF target({}, QSizeF(aspect_, 1).scaled(size(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
  target.moveCenter(boundingRect().center());
  if (align_left_) target.moveLeft(0);
  return target;
}

void SpriteItem::paint(QPainter* painter) {
  if (source_.isEmpty()) return;
  const QRectF target = this->target();
  QImage image = sprite_cache().get(source_, pixels(target.size()));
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
