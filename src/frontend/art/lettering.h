#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace frontend::art {

// The largest whole pixel size, from `smallest` up to `largest`, at which `words`, wrapped at the box's width, fit in
// the box: no line wider and all lines together, leading left out, no taller. `smallest` when none does.
//
// Qt Quick's Text finds such a size with fontSizeMode Text.Fit by laying the words out at every size that it tries, and
// each size of a font takes long to load the first time. Here they are laid out at the largest size and scaled for the
// others. Results are remembered.
int fitted_pixel_size(const QFont& font, const QString& words, QSizeF box, int largest, int smallest);

}  // namespace frontend::art
