/*
 * Answers requests for pictures by path from one shared catalog. A lookup gives the sprite, whose
 * aspect shapes the canvas and whose paint function fills it; unknown paths end in a null image,
 * or in an aspect of 1.
 */
#include "frontend/art/sprites.h"

#include <QPainter>

#include <span>

#include "frontend/art/catalog.h"

namespace frontend::art {
namespace {

const Catalog& catalog() {
  // Built at the first request; C++ makes this initialisation happen once even if threads race for
  // it.
  static const Catalog all;
  return all;
}

}  // namespace

void multiply(QImage& image, QColor tint) {
  // The tint is premultiplied too, so the product stays premultiplied: white at alpha 128 turns
  // red 200, alpha 255 into 100 and 128.
  const QRgb by = qPremultiply(tint.rgba());
  for (int y = 0; y < image.height(); ++y) {
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), static_cast<std::size_t>(image.width()))) {
      pixel = qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                    qAlpha(pixel) * qAlpha(by) / 255);
    }
  }
}

bool has_sprite(const QString& path) { return catalog().find(path) != nullptr; }

double sprite_aspect(const QString& path) {
  const Sprite* sprite = catalog().find(path);
  return sprite != nullptr ? sprite->aspect : 1;
}

QImage paint_sprite(const QString& path, QSize pixels) {
  if (!has_sprite(path)) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  paint_sprite(path, image);
  return image;
}

void paint_sprite(const QString& path, QImage& image) {
  const Sprite* sprite = catalog().find(path);
  if (sprite == nullptr || image.isNull()) {
    image = QImage();
    return;
  }
  // A new QImage holds undefined pixels, so it is cleared before painting.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Canvas canvas(painter, image.size(), sprite->aspect);
  sprite->paint(canvas);
  painter.end();
}

std::vector<Family> sprite_families() { return catalog().families(); }

}  // namespace frontend::art
