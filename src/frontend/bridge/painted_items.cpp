#include "frontend/bridge/painted_items.h"

#include <QCache>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QThreadPool>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "frontend/art/canvas.h"
#include "frontend/art/sprites.h"

namespace frontend {
namespace {

QString key_of(const QString& path, QSize size) {
  return QString("%1 %2 %3").arg(path).arg(size.width()).arg(size.height());
}

class PaintingAhead;
PaintingAhead& painting_ahead();

// Paints sprites ahead of the main thread, which takes a picture when it needs it. Until the window's first frame, the
// first screen's many sprites are painted on a few threads of the global pool, where Qt fills shapes without splitting
// them over further threads. After it, a panel's sprites are painted on one thread of its own while the main thread
// builds the rest of the panel: every thread that paints keeps fonts and a heap of its own, and the pool's threads come
// and go.
class PaintingAhead {
 public:
  PaintingAhead() {
    one_thread_.setMaxThreadCount(1);
    one_thread_.setExpiryTimeout(-1);
  }

  // Read without the lock by items asking whether to paint ahead at all.
  bool open() const { return open_.load(std::memory_order_relaxed); }
  void open_for_first_screen() {
    const std::scoped_lock lock(mutex_);
    open_ = true;
    first_screen_ = true;
    if (!stops_at_exit_) {
      stops_at_exit_ = true;
      qAddPostRoutine([] { painting_ahead().stop(); });
    }
  }

  void close_first_screen() {
    const std::scoped_lock lock(mutex_);
    if (!first_screen_) return;
    first_screen_ = false;
    // While the first screen shows, rather than in the middle of the first panel: setting fonts up holds up the main
    // thread's own.
    ++workers_;
    one_thread_.start([this] {
      art::prepare_painting_fonts();
      work(true);
    });
    // Pictures that nobody took were asked for by sizes that changed again while the layouts were placed.
    for (const std::shared_ptr<Picture>& picture : queue_) picture->started = true;
    queue_.clear();
    pictures_.clear();
    waiting_bytes_ = 0;
  }

  void prepare(const QString& key, const QString& path, QSize size) {
    const std::scoped_lock lock(mutex_);
    // Items that never show, as in a panel that is hidden, would keep the pictures painted for them.
    const qsizetype bytes = 4LL * size.width() * size.height();
    const auto now = std::chrono::steady_clock::now();
    if (!first_screen_) forget_older_than(now - kLongestWait);
    if (!open_ || pictures_.contains(key) || (!first_screen_ && waiting_bytes_ + bytes > kMostWaitingBytes)) return;
    waiting_bytes_ += bytes;
    auto picture = std::make_shared<Picture>();
    picture->bytes = bytes;
    picture->asked = now;
    // Made here, so that it lies in this thread's heap as if this thread had painted it: the heap of the thread that
    // paints keeps only what painting needs for a while.
    picture->task =
        std::packaged_task<QImage()>([path, image = QImage(size, QImage::Format_ARGB32_Premultiplied)]() mutable {
          art::paint_sprite(path, image);
          return std::move(image);
        });
    picture->result = picture->task.get_future().share();
    pictures_.emplace(key, picture);
    queue_.push_back(std::move(picture));
    if (!first_screen_) {
      if (workers_ == 0) {
        ++workers_;
        one_thread_.start([this] { work(true); });
      }
      return;
    }
    // One thread of the pool is left to Qt, whose own fills on the main thread wait for it.
    QThreadPool* const pool = QThreadPool::globalInstance();
    if (workers_ < std::clamp(pool->maxThreadCount() - 1, 1, kMostWorkers)) {
      ++workers_;
      pool->start([this] { work(false); });
    }
  }

  // Painters draw in the application's fonts, which go with it: before they do, what is still asked for is dropped and
  // what is being painted is waited for.
  void stop() {
    {
      const std::scoped_lock lock(mutex_);
      open_ = false;
      stops_at_exit_ = false;
      for (const std::shared_ptr<Picture>& picture : queue_) picture->started = true;
      queue_.clear();
      pictures_.clear();
      waiting_bytes_ = 0;
    }
    one_thread_.waitForDone();
    QThreadPool::globalInstance()->waitForDone();
  }

  // A picture that its item no longer needs, as when it has a new size or has gone.
  void forget(const QString& key) {
    const std::scoped_lock lock(mutex_);
    const auto found = pictures_.find(key);
    if (found == pictures_.end()) return;
    found->second->started = true;  // or a worker would still paint it
    waiting_bytes_ -= found->second->bytes;
    pictures_.erase(found);
  }

  // The picture, painted on the calling thread if no worker has started on it. After the first screen, whose pictures
  // all come at once, a picture that a worker is still painting is left to it: the worker may have started it late.
  std::optional<QImage> take(const QString& key) {
    std::unique_lock lock(mutex_);
    const auto found = pictures_.find(key);
    if (found == pictures_.end()) return std::nullopt;
    const std::shared_ptr<Picture> picture = found->second;
    waiting_bytes_ -= picture->bytes;
    pictures_.erase(found);
    if (!std::exchange(picture->started, true)) {
      lock.unlock();
      picture->task();
      return picture->result.get();
    }
    const bool wait = first_screen_;
    lock.unlock();
    if (wait || picture->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      return picture->result.get();
    }
    return std::nullopt;
  }

 private:
  struct Picture {
    std::packaged_task<QImage()> task;
    std::shared_future<QImage> result;
    bool started = false;
    qsizetype bytes = 0;
    std::chrono::steady_clock::time_point asked;
  };

  // Pictures that were not taken soon after they were asked for belong to items that have not shown, or to a screen
  // that has gone; an item that shows later paints its own.
  void forget_older_than(std::chrono::steady_clock::time_point time) {
    std::erase_if(pictures_, [&](const auto& entry) {
      if (entry.second->asked >= time) return false;
      entry.second->started = true;
      waiting_bytes_ -= entry.second->bytes;
      return true;
    });
  }

  static constexpr int kMostWorkers = 4;
  static constexpr qsizetype kMostWaitingBytes = 3'000'000;
  static constexpr std::chrono::milliseconds kLongestWait{250};
  static constexpr qsizetype kBytesBeforeTrim = 2'000'000;

  void work(bool own_thread) {
    std::unique_lock lock(mutex_);
    // After the first screen, the latest first: those asked for longer ago may be for a panel that has gone.
    while (!queue_.empty()) {
      const std::shared_ptr<Picture> picture = std::move(first_screen_ ? queue_.front() : queue_.back());
      first_screen_ ? queue_.pop_front() : queue_.pop_back();
      if (std::exchange(picture->started, true)) continue;
      lock.unlock();
      picture->task();
      lock.lock();
      if (own_thread) painted_bytes_ += picture->bytes;
    }
    --workers_;
    // The thread's own heap would keep what painting took at its height. Trimming it holds up the other threads'
    // allocations for a moment, so it waits until there is something to give back.
    if (!own_thread || painted_bytes_ < kBytesBeforeTrim) return;
    painted_bytes_ = 0;
    lock.unlock();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
  }

  std::mutex mutex_;
  std::atomic<bool> open_ = false;
  bool first_screen_ = true;
  bool stops_at_exit_ = false;  // whether the application stops the painting as it goes
  int workers_ = 0;
  qsizetype waiting_bytes_ = 0;  // of the pictures not yet taken
  qsizetype painted_bytes_ = 0;  // by the thread of its own since its heap was last trimmed
  std::deque<std::shared_ptr<Picture>> queue_;
  std::map<QString, std::shared_ptr<Picture>> pictures_;
  QThreadPool one_thread_;  // always the same thread, which keeps a heap and fonts of its own
};

// Never destroyed, since a worker may still be painting when the program ends.
PaintingAhead& painting_ahead() {
  static auto* const ahead = new PaintingAhead;
  return *ahead;
}

// Scrolling lists and counting dials ask for the same few pictures again and again. Each cover whose lettering is
// chosen is painted here first, so a larger cache would soon hold covers that no screen still shows, while each item
// that shows keeps what it drew. The thread that renders the items shares it with the one that chooses the lettering,
// so that no cover is painted twice.
struct SpriteCache {
  static constexpr qsizetype kBytes = 3'000'000;
  std::mutex mutex;
  QCache<QString, QImage> pictures{kBytes};
};

SpriteCache& sprite_cache() {
  static SpriteCache cache;
  return cache;
}

bool is_cached(const QString& key) {
  SpriteCache& cache = sprite_cache();
  const std::scoped_lock lock(cache.mutex);
  return cache.pictures.contains(key);
}

QImage cached_sprite(const QString& path, QSize size) {
  SpriteCache& cache = sprite_cache();
  const QString key = key_of(path, size);
  {
    const std::scoped_lock lock(cache.mutex);
    if (const QImage* known = cache.pictures.object(key)) return *known;
  }
  QImage image = painting_ahead().take(key).value_or(QImage());
  if (image.isNull()) image = art::paint_sprite(path, size);
  const std::scoped_lock lock(cache.mutex);
  cache.pictures.insert(key, new QImage(image), image.sizeInBytes());
  return image;
}

// The picture of the item whose lettering was chosen last, for the next words over it: the words on one cover ask one
// after another. Only one is kept, since each is as large as its item is shown. Items live on the GUI thread.
struct LastDrawn {
  const SpriteItem* item = nullptr;
  QImage image;
};

LastDrawn& last_drawn() {
  static LastDrawn last;
  return last;
}

void forget_drawn(const SpriteItem* item) {
  if (last_drawn().item == item) last_drawn() = {};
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
  connect(this, &SpriteItem::changed, this, &SpriteItem::paint_ahead);
  connect(this, &SpriteItem::changed, this, &SpriteItem::changed_look);
}

void SpriteItem::geometryChange(const QRectF& now, const QRectF& before) {
  // Before the base tells of the new size, since what follows it may ask what the item draws there.
  if (now.size() != before.size()) forget_drawn(this);
  SharpItem::geometryChange(now, before);
  if (now.size() == before.size()) return;
  paint_ahead();
  changed_look();
}

SpriteItem::~SpriteItem() {
  forget_drawn(this);
  if (!ahead_.isEmpty()) painting_ahead().forget(ahead_);
}

void SpriteItem::changed_look() {
  forget_drawn(this);
  ++revision_;
  emit revisionChanged();
}

QVariantList SpriteItem::scrim() const {
  QVariantList pairs;
  for (const art::ScrimStop& stop : scrim_) pairs.push_back(QVariantList{stop.at, stop.opacity});
  return pairs;
}

void SpriteItem::set_scrim(const QVariantList& scrim) {
  scrim_.clear();
  for (const QVariant& pair : scrim) {
    const QVariantList values = pair.toList();
    if (values.size() == 2) scrim_.push_back({values[0].toDouble(), values[1].toDouble()});
  }
  emit changed();
}

void SpriteItem::paint_ahead() {
  QString key;
  QSize size;
  if (painting_ahead().open() && !source_.isEmpty() && width() > 0 && height() > 0 && art::has_sprite(source_)) {
    size = pixels(target().size());
    key = key_of(source_, size);
  }
  if (key == ahead_) return;
  if (!ahead_.isEmpty()) painting_ahead().forget(ahead_);
  ahead_ = key;
  if (!key.isEmpty() && !is_cached(key)) painting_ahead().prepare(key, source_, size);
}

QRectF SpriteItem::target() const {
  QRectF target({}, QSizeF(aspect_, 1).scaled(size(), crop_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
  target.moveCenter(boundingRect().center());
  if (align_left_) target.moveLeft(0);
  return target;
}

void SpriteItem::set_source(const QString& source) {
  if (source_ == source) return;
  source_ = source;
  const bool known = !source.isEmpty() && art::has_sprite(source);
  if (!known && !source.isEmpty()) qWarning("There is no sprite \"%s\"", qUtf8Printable(source));
  aspect_ = known ? art::sprite_aspect(source) : 1;
  emit sourceChanged();
  paint_ahead();
  changed_look();
  update();
}

void SpriteItem::paint(QPainter* painter) { draw(*painter); }

void SpriteItem::draw(QPainter& painter) {
  if (source_.isEmpty()) return;
  const QRectF target = this->target();
  QImage image = cached_sprite(source_, pixels(target.size()));
  if (image.isNull()) return;
  if (tint_ != Qt::white) art::multiply(image, tint_);

  QRectF area = target & boundingRect();
  area.setWidth(area.width() * std::clamp(fill_, 0.0, 1.0));
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  if (base_.alpha() > 0) {
    painter.setBrush(base_);
    painter.drawRoundedRect(area, radius_, radius_);
  }
  // Filling a shape with the picture, unlike clipping, gives smooth corners.
  QBrush brush(image);
  brush.setTransform(QTransform::fromTranslate(target.x(), target.y())
                         .scale(target.width() / image.width(), target.height() / image.height()));
  painter.setBrush(brush);
  painter.drawRoundedRect(area, radius_, radius_);
  if (!scrim_.empty()) {
    painter.setBrush(art::scrim_gradient(scrim_, scrim_color_, height()));
    painter.drawRoundedRect(area, radius_, radius_);
  }
}

const QImage& SpriteItem::drawn() {
  LastDrawn& last = last_drawn();
  if (last.item == this) return last.image;
  last = {this, {}};
  if (width() <= 0 || height() <= 0) return last.image;
  last.image = QImage(pixels(size()), QImage::Format_ARGB32_Premultiplied);
  last.image.fill(Qt::transparent);
  QPainter painter(&last.image);
  painter.scale(pixel_ratio(), pixel_ratio());
  draw(painter);
  return last.image;
}

QVariantMap SpriteItem::legible(const QColor& ink, const QRectF& box, int pixelSize) {
  // Lettering is large or small by the pixels of the screen that it takes, not by the units of the canvas: on a small
  // window the same words are small print.
  const int shown_size = qRound(pixelSize * pixel_ratio());
  // Lists that scroll and covers that reappear ask again for the same lettering on the same pictures. Each key is a
  // long text, and a thousand of them hold far more lettering than any screen shows.
  thread_local QCache<QString, art::Lettering> known(1024);
  QString key = QString("%1 %2 %3 %4 %5 %6x%7 %8 %9 %10")
                    .arg(source_, tint_.name(QColor::HexArgb), base_.name(QColor::HexArgb),
                         scrim_color_.name(QColor::HexArgb), ink.name(QColor::HexArgb))
                    .arg(width())
                    .arg(height())
                    .arg(radius_)
                    .arg(shown_size)
                    .arg(pixel_ratio());
  key += QString(" %1,%2,%3,%4 %5 %6 %7")
             .arg(box.x())
             .arg(box.y())
             .arg(box.width())
             .arg(box.height())
             .arg(fill_)
             .arg(crop_)
             .arg(align_left_);
  for (const art::ScrimStop& stop : scrim_) key += QString(" %1:%2").arg(stop.at).arg(stop.opacity);
  const art::Lettering* lettering = known.object(key);
  if (lettering == nullptr) {
    // Words that have no size yet, as while a layout is placed, need no picture.
    const QRect item = width() > 0 && height() > 0 ? QRect({}, pixels(size())) : QRect();
    const QRect inside = QRectF(box.topLeft() * pixel_ratio(), box.size() * pixel_ratio()).toAlignedRect() & item;
    auto* found = new art::Lettering(
        inside.isEmpty() ? art::Lettering{ink}
                         : art::legible_lettering(drawn().copy(inside), ink, art::wanted_contrast(shown_size)));
    lettering = found;
    known.insert(key, found);
  }
  return {{"ink", lettering->ink}, {"backing", lettering->backing}};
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

void paint_sprites_ahead_until_drawn(QQuickWindow& window) {
  painting_ahead().open_for_first_screen();
  // Also closed if the window goes before it has drawn anything.
  auto* const first_frame = new QObject(&window);
  QObject::connect(first_frame, &QObject::destroyed, &stop_painting_sprites_ahead);
  QObject::connect(&window, &QQuickWindow::afterRendering, first_frame, [first_frame] {
    stop_painting_sprites_ahead();
    first_frame->deleteLater();
  });
}

void stop_painting_sprites_ahead() { painting_ahead().close_first_screen(); }

}  // namespace frontend
