#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <span>

namespace frontend::art {

// The largest whole pixel size, from `smallest` up to `largest`, at which `words`, wrapped at the box's width, fit in
// the box: no line wider and all lines together, leading left out, no taller. `smallest` when none does.
//
// Qt Quick's Text finds such a size with fontSizeMode Text.Fit by laying the words out at every size that it tries, and
// each size of a font takes long to set up the first time. Here they are laid out at the largest size and scaled for
// the others, and the sizes next to the one chosen are laid out in the font's face copied to them, which is not set up
// again. Results are remembered.
int fitted_pixel_size(const QFont& font, const QString& words, QSizeF box, int largest, int smallest);

// WCAG's relative luminance and contrast ratio.
double relative_luminance(QColor colour);
double contrast_ratio(QColor one, QColor other);

// The ratio that lettering keeps with what lies under it: 3 from this pixel size up, 4.5 below.
constexpr int kLargeLettering = 24;
double wanted_contrast(int pixel_size);

// A veil of ink over a picture, from top to bottom: `opacity` at `at` (0 to 1), straight in between.
struct ScrimStop {
  double at;
  double opacity;
};
QLinearGradient scrim_gradient(std::span<const ScrimStop> stops, QColor ink, double height);

// Lettering in the colour that it was given where that reads on the picture under it, the nearest lighter or darker
// shade of it where that reads, and otherwise the best of those on a backing plate that makes it read.
struct Lettering {
  QColor ink;
  QColor backing = Qt::transparent;
};
// `under` is what lies under the words, as drawn; `wanted` the contrast ratio to keep.
Lettering legible_lettering(const QImage& under, QColor ink, double wanted);

}  // namespace frontend::art
