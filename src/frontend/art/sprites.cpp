#include "frontend/art/sprites.h"

#include <QPainter>

#include "frontend/art/catalog.h"

namespace frontend::art {
namespace {

const Catalog& catalog() {
  static const Catalog all;
  return all;
}

}  // namespace

bool has_sprite(const QString& path) { return catalog().find(path) != nullptr; }

double sprite_aspect(const QString& path) {
  const Sprite* sprite = catalog().find(path);
  return sprite != nullptr ? sprite->aspect : 1;
}

QImage paint_sprite(const QString& path, QSize pixels) {
  const Sprite* sprite = catalog().find(path);
  if (sprite == nullptr) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return {};
  image.fill(Qt::transparent);
  QPainter painter(&image);
  Canvas canvas(painter, pixels, sprite->aspect);
  sprite->paint(canvas);
  painter.end();
  return image;
}

std::vector<Family> sprite_families() { return catalog().families(); }

}  // namespace frontend::art
