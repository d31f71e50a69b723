#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

#include "frontend/art/lettering.h"

class QQuickWindow;

namespace frontend {

// Painted at the size it has on screen, so it is sharp however the canvas is scaled.
class SharpItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(double pixelRatio MEMBER pixel_ratio_ NOTIFY changed)

 public:
  explicit SharpItem(QQuickItem* parent = nullptr);

 signals:
  void changed();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;
  QSize pixels(QSizeF size) const { return (size * pixel_ratio_).toSize().expandedTo({1, 1}); }
  double pixel_ratio() const { return pixel_ratio_; }

 private:
  void repaint();

  double pixel_ratio_ = 1;
};

// A sprite by its resource path, fitted into the item or cropped to fill it.
class SpriteItem : public frontend::SharpItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString source READ source WRITE set_source NOTIFY sourceChanged)
  Q_PROPERTY(double aspect READ aspect NOTIFY sourceChanged)
  Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)
  Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
  Q_PROPERTY(double fill MEMBER fill_ NOTIFY changed)
  Q_PROPERTY(bool crop MEMBER crop_ NOTIFY changed)
  Q_PROPERTY(bool alignLeft MEMBER align_left_ NOTIFY changed)
  // Shows through where a tint is translucent.
  Q_PROPERTY(QColor base MEMBER base_ NOTIFY changed)
  // A veil over the picture, as [place from the top (0 to 1), opacity] pairs, in scrimColor.
  Q_PROPERTY(QVariantList scrim READ scrim WRITE set_scrim NOTIFY changed)
  Q_PROPERTY(QColor scrimColor MEMBER scrim_color_ NOTIFY changed)
  // Changes whenever what the item draws may have changed.
  Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

 public:
  explicit SpriteItem(QQuickItem* parent = nullptr);
  ~SpriteItem() override;
  SpriteItem(const SpriteItem&) = delete;
  SpriteItem& operator=(const SpriteItem&) = delete;

  QString source() const { return source_; }
  void set_source(const QString& source);
  double aspect() const { return aspect_; }
  QVariantList scrim() const;
  void set_scrim(const QVariantList& scrim);
  int revision() const { return revision_; }

  void paint(QPainter* painter) override;

  // The colour, and the backing if one is needed, for lettering of that pixel size in `box` (in the item's
  // coordinates) over what the item draws there: {"ink": colour, "backing": colour}.
  QVariantMap legible(const QColor& ink, const QRectF& box, int pixelSize);

 signals:
  void sourceChanged();
  void revisionChanged();

 protected:
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  QRectF target() const;  // where the picture lies in the item
  void paint_ahead();
  void draw(QPainter& painter);
  void changed_look();
  const QImage& drawn();

  QString source_;
  double aspect_ = 1;
  QColor tint_ = Qt::white;
  double radius_ = 0;
  double fill_ = 1;
  bool crop_ = false;
  bool align_left_ = false;
  QColor base_ = Qt::transparent;
  std::vector<art::ScrimStop> scrim_;
  QColor scrim_color_ = Qt::black;
  int revision_ = 0;
  QString ahead_;  // the picture asked to be painted ahead
};

// A ring that is filled clockwise.
class RingItem : public frontend::SharpItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fraction MEMBER fraction_ NOTIFY changed)
  Q_PROPERTY(double startTurn MEMBER start_turn_ NOTIFY changed)
  Q_PROPERTY(double thickness MEMBER thickness_ NOTIFY changed)
  Q_PROPERTY(QColor color MEMBER color_ NOTIFY changed)
  Q_PROPERTY(QColor trackColor MEMBER track_color_ NOTIFY changed)

 public:
  using SharpItem::SharpItem;

  void paint(QPainter* painter) override;

 private:
  double fraction_ = 0;
  double start_turn_ = 0;  // 0 is the top, 0.5 the bottom
  double thickness_ = 10;
  QColor color_;
  QColor track_color_;
};

// Once a window is made, the sprites that items are given are painted ahead as soon as their size is known. Until the
// window has drawn its first frame, or stop_painting_sprites_ahead() is called, that is on a few worker threads: the
// first screen has many, and nothing else needs the cores yet. Later panels paint theirs on one thread, since each
// worker would keep fonts of its own.
void paint_sprites_ahead_until_drawn(QQuickWindow& window);
void stop_painting_sprites_ahead();

}  // namespace frontend
