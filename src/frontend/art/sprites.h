#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

// Every picture of both games, painted on demand at any size. Paths ignore case. A number outside a numbered set, as a
// save file may give, picks the set's lowest picture.
namespace frontend::art {

bool has_sprite(const QString& path);

// Width divided by height; 1 for an unknown path.
double sprite_aspect(const QString& path);

// A premultiplied ARGB image of exactly that size; null for an unknown path or an empty size.
QImage paint_sprite(const QString& path, QSize pixels);
// The same, into an image of that size and format that the caller made, as one thread may for another to paint; the
// image is null afterwards for an unknown path.
void paint_sprite(const QString& path, QImage& image);

// Multiplies a premultiplied picture by a colour, as a tinted sprite is shown.
void multiply(QImage& image, QColor tint);

struct Family {
  QString name;  // fit for a file name
  QStringList paths;
};

std::vector<Family> sprite_families();

}  // namespace frontend::art
