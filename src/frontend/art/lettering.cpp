#include "frontend/art/lettering.h"

#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend::art {
namespace {

constexpr qsizetype kRemembered = 4096;
// The most by which a glyph's advance, rounded at one size, can stray from the scaled advance at another, in pixels.
constexpr double kRounding = 1.0 / 32;
// A line's natural width is at times a whole pixel more than its advance, and this pixel does not scale.
constexpr double kWidthRounding = 1;

struct Lines {
  double widest = 0;
  double height = 0;        // from the first line's top to the last one's bottom
  double top = 0;           // of the next line
  bool near_whole = false;  // a scaled line is so close to a whole pixel tall that rounding could move those below
  std::vector<int> ends;    // where each line's text ends

  bool fits(QSizeF box) const { return widest <= box.width() && height <= box.height(); }
};

// As Text measures its words for fitting: lines broken as QTextOption::WordWrap does, with design metrics, each line
// placed a whole number of pixels below the one before. Scaled, the measures are those at `scale` times the layout's
// size.
Lines lay_out(QTextLayout& layout, double width, double scale = 1) {
  Lines lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.widest = std::max(lines.widest, line.naturalTextWidth() * scale);
    const double height = (line.ascent() + line.descent()) * scale;
    lines.height = lines.top + height;
    lines.top += std::ceil(height);
    lines.near_whole = lines.near_whole || height - std::floor(height) < kRounding;
    lines.ends.push_back(line.textStart() + line.textLength());
  }
  layout.endLayout();
  return lines;
}

QTextOption wrapping() {
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  option.setUseDesignMetrics(true);
  return option;
}

// Every size of a font that is laid out for the first time has to be loaded, which costs far more than laying out
// again at a size already loaded. So the words are laid out at the largest size, which most lettering keeps; the
// other sizes are measured by scaling that layout, since glyph advances and line heights grow in step with the size.
// Only the size chosen, which Text loads anyway, is laid out at itself, and the next one when the scaled measure is
// too close to the box's edge to rule it out.
class Fitting {
 public:
  // Text breaks plain text's lines where it has a newline.
  Fitting(const QFont& font, const QString& words, QSizeF box, int largest)
      : font_(font), words_(QString(words).replace(u'\n', QChar::LineSeparator)), box_(box), largest_(largest) {
    font_.setPixelSize(largest);
    measured_.setFont(font_);
    measured_.setText(words_);
    measured_.setTextOption(wrapping());
  }

  bool fits_largest() { return lay_out(measured_, box_.width()).fits(box_); }

  bool nearly_fits(int size) { return scaled(size, box_.width()).fits(box_); }

  // Whether the scaled measure leaves no doubt that the words do not fit at `size`.
  bool surely_too_large(int size) {
    const double slack = kWidthRounding + kRounding * (words_.size() + 1);
    const Lines lines = scaled(size, box_.width());
    const bool same_breaks =
        scaled(size, box_.width() - slack).ends == lines.ends && scaled(size, box_.width() + slack).ends == lines.ends;
    const bool wide = lines.widest > box_.width() + slack;
    const bool tall = lines.height > box_.height() + kRounding && !lines.near_whole;
    return same_breaks && (wide || tall);
  }

  bool fits(int size) {
    QFont font = font_;
    font.setPixelSize(size);
    QTextLayout layout(words_, font);
    layout.setTextOption(wrapping());
    return lay_out(layout, box_.width()).fits(box_);
  }

 private:
  Lines scaled(int size, double width) {
    const double scale = double(size) / largest_;
    return lay_out(measured_, width / scale, scale);
  }

  QFont font_;
  QString words_;
  QSizeF box_;
  int largest_;
  QTextLayout measured_;
};

int search(const QFont& font, const QString& words, QSizeF box, int largest, int smallest) {
  // A box that is not laid out yet takes the size that most lettering keeps, so that the font loaded is likely used.
  if (words.isEmpty() || largest <= smallest || box.isEmpty()) return std::max(largest, 1);
  Fitting fitting(font, words, box, largest);
  if (fitting.fits_largest()) return largest;
  int size = smallest;  // fits, or is the floor
  for (int too_large = largest; too_large - size > 1;) {
    const int middle = (size + too_large) / 2;
    (fitting.nearly_fits(middle) ? size : too_large) = middle;
  }
  if (fitting.fits(size)) {
    while (size + 1 < largest && !fitting.surely_too_large(size + 1) && fitting.fits(size + 1)) ++size;
  } else {
    while (size > smallest && !fitting.fits(--size)) {
    }
  }
  return size;
}

}  // namespace

int fitted_pixel_size(const QFont& font, const QString& words, QSizeF box, int largest, int smallest) {
  static QHash<QString, int> remembered;
  const QString key = QStringList{font.key(),
                                  QString::number(font.capitalization()),
                                  words,
                                  QString::number(box.width()),
                                  QString::number(box.height()),
                                  QString::number(largest),
                                  QString::number(smallest)}
                          .join(QChar(0));
  if (const auto known = remembered.constFind(key); known != remembered.constEnd()) return *known;
  if (remembered.size() >= kRemembered) remembered.clear();
  const int size = search(font, words, box, largest, smallest);
  remembered.insert(key, size);
  return size;
}

}  // namespace frontend::art
