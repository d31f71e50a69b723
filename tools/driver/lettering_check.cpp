#include "driver/lettering_check.h"

#include <fmt/core.h>

#include <QImage>
#include <QQuickItem>

#include <algorithm>
#include <cstdlib>

#include "driver/inspection.h"
#include "driver/script.h"
#include "frontend/art/lettering.h"
#include "frontend/item_search.h"

namespace driver {
namespace {

// A pixel this close to the ink, in each channel, is inside a glyph; the edges that blend ink and picture are not.
constexpr int kInsideGlyph = 12;
// Where the picture under it has this colour already, a pixel tells nothing of the lettering.
constexpr int kDrawnOver = 40;
// Lines with fewer glyph pixels are too small to measure; most lines of cover lettering have thousands.
constexpr int kFewestGlyphPixels = 40;
// The share of glyph pixels that must read: a few that lie on the picture's own strays are borne.
constexpr double kReadingShare = 0.9;

int channel_distance(QColor one, QColor other) {
  return std::max(
      {std::abs(one.red() - other.red()), std::abs(one.green() - other.green()), std::abs(one.blue() - other.blue())});
}

QColor over(QColor top, QColor bottom) {
  const double alpha = top.alphaF();
  const auto blend = [alpha](double upper, double lower) { return upper * alpha + lower * (1 - alpha); };
  return QColor::fromRgbF(static_cast<float>(blend(top.redF(), bottom.redF())),
                          static_cast<float>(blend(top.greenF(), bottom.greenF())),
                          static_cast<float>(blend(top.blueF(), bottom.blueF())));
}

bool is_lettering(const QQuickItem& item) {
  return item.inherits("QQuickText") && item.property("lettering").isValid() &&
         !item.property("text").toString().isEmpty() && !frontend::visible_area(item).isEmpty();
}

struct Line {
  QQuickItem* item;
  double opacity;
};

}  // namespace

std::vector<std::string> find_lettering_faults(QQuickWindow& window) {
  std::vector<Line> lines;
  for (QQuickItem* item : items_in_front(*window.contentItem())) {
    if (is_lettering(*item)) lines.push_back({item, item->opacity()});
  }
  if (lines.empty()) return {};

  const QImage drawn = window.grabWindow().convertToFormat(QImage::Format_RGB32);
  for (const Line& line : lines) line.item->setOpacity(0);
  const QImage under = window.grabWindow().convertToFormat(QImage::Format_RGB32);
  for (const Line& line : lines) line.item->setOpacity(line.opacity);
  const double device_ratio = drawn.width() / static_cast<double>(window.width());

  std::vector<std::string> faults;
  for (const Line& line : lines) {
    const QQuickItem& text = *line.item;
    const QRectF words = text.property("words").toRectF();
    const QRectF placed = text.mapRectToScene(words);
    const QRect pixels =
        QRectF(placed.topLeft() * device_ratio, placed.size() * device_ratio).toAlignedRect() & drawn.rect();
    if (pixels.isEmpty() || words.height() <= 0) continue;
    const double scale = placed.height() / words.height() * device_ratio;
    const int shown_size = qRound(text.property("font").value<QFont>().pixelSize() * scale);
    const double wanted = frontend::art::wanted_contrast(shown_size);
    const auto ink = text.property("color").value<QColor>();
    const auto backing = text.property("lettering").toMap().value("backing").value<QColor>();

    int glyph_pixels = 0;
    int reading = 0;
    double worst = 21;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
      for (int x = pixels.left(); x <= pixels.right(); ++x) {
        const QColor shown = drawn.pixelColor(x, y);
        QColor beneath = under.pixelColor(x, y);
        if (channel_distance(shown, ink) > kInsideGlyph || channel_distance(shown, beneath) < kDrawnOver) continue;
        if (backing.alpha() > 0) beneath = over(backing, beneath);
        ++glyph_pixels;
        const double ratio = frontend::art::contrast_ratio(ink, beneath);
        if (ratio >= wanted) ++reading;
        worst = std::min(worst, ratio);
      }
    }
    if (glyph_pixels < kFewestGlyphPixels || reading >= kReadingShare * glyph_pixels) continue;
    faults.push_back(
        fmt::format("{} in {} reads on {} of {} pixels, down to {:.1f}:1 where {:.1f}:1 is wanted at {} px",
                    quote(text.property("text").toString().toStdString()), ink.name().toStdString(), reading,
                    glyph_pixels, worst, wanted, shown_size));
  }
  return faults;
}

}  // namespace driver
