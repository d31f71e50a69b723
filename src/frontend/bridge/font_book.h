#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "frontend/art/fonts.h"

namespace frontend {

// The embedded fonts, for the theme and the covers.
class FontBook : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString heading READ heading CONSTANT)
  Q_PROPERTY(QString text READ text CONSTANT)
  Q_PROPERTY(QString icons READ icons CONSTANT)

 public:
  static QString heading() { return art::heading_family(); }
  static QString text() { return art::text_family(); }
  static QString icons() { return art::icon_family(); }

  // The font behind a resource path, for those words; the heading font for an empty one.
  static QFont display(const QString& path, int pixel_size, const QString& words = {});
  // That font at the largest size up to `largest` at which the words, wrapped, fit the box.
  static QFont fitted(const QString& path, int largest, const QString& words, qreal width, qreal height);
};

}  // namespace frontend
