#pragma once

#include <QPointer>
#include <QQuickItem>

#include <vector>

#include "frontend/bridge/occlusion.h"

namespace frontend {

// Moves the sparks of a field in one pass at each step: they rise in lanes, sway and fade in and out, each lap of the
// field's time a few times. While `hiding`, those that lie under an opaque box are not drawn, nor moved.
class SparkDrift : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* field READ field WRITE set_field NOTIFY changed)
  // From 0 to 1 over a lap of the field.
  Q_PROPERTY(double time MEMBER time_ WRITE set_time NOTIFY changed)
  Q_PROPERTY(bool hiding MEMBER hiding_ WRITE set_hiding NOTIFY changed)

 public:
  using QObject::QObject;

  QQuickItem* field() const { return field_; }
  void set_field(QQuickItem* field);
  void set_time(double time);
  void set_hiding(bool hiding);

  // A spark of the field, with its index among them.
  Q_INVOKABLE void add(QQuickItem* spark, int index);

 signals:
  void changed();

 private:
  void place();
  void place(QQuickItem& spark, int index, const QTransform& to_window);

  QPointer<QQuickItem> field_;
  double time_ = 0;
  bool hiding_ = false;
  std::vector<QPointer<QQuickItem>> sparks_;
  Occlusion occlusion_;
};

}  // namespace frontend
