// Writes one picture for each family of sprites, and one of the display fonts, to look them over side by side.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <iostream>

#include "frontend/art/fonts.h"
#include "frontend/art/sprites.h"

namespace {

namespace art = frontend::art;

// Where a picture may end, not the width of the image: a full row spans 12 to 1920, and sheet()
// adds a gap on both sides, so the image grows to 1932. A single wider picture makes it wider
// still.
constexpr int kSheetWidth = 1920;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 20;

struct Exhibit {
  QString caption;
  QImage picture;
};

std::vector<Exhibit> sprite_exhibits(const art::Family& family) {
  // Large families get small tiles: 115 for more than 110 sprites, 146 for 31 to 110, else 226.
  // Square sprites then come 15, 12 or 8 to a row.
  const int side = family.paths.size() > 110 ? 115 : family.paths.size() > 30 ? 146 : 226;
  std::vector<Exhibit> exhibits;
  for (const QString& path : family.paths) {
    const double aspect = art::sprite_aspect(path);
    // A long strip would fill a row by itself at full height: at an aspect of 5 it is 220 by 44
    // instead of 1130 by 226.
    const int height = aspect > 4 ? 44 : side;
    exhibits.push_back({path, art::paint_sprite(path, {qRound(height * aspect), height})});
  }
  return exhibits;
}

std::vector<Exhibit> font_exhibits() {
  std::vector<Exhibit> exhibits;
  for (const QString& key : art::display_font_keys()) {
    QImage sample(464, 100, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setPen(Qt::white);
    const QRect half(0, 0, sample.width(), sample.height() / 2);
    for (const QString& words : {QStringLiteral("Zoë's Low Tide, 24"), QStringLiteral("Gęślą jaźń, Łódź")}) {
      // Asked for anew for each text, as the answer may depend on the words. Without one the
      // application's default font draws the sample.
      QFont font = art::display_font(key, words).value_or(QFont());
      font.setPixelSize(32);
      painter.setFont(font);
      // The first letter picks the half, so just one of the two texts may begin with Z.
      painter.drawText(words.startsWith('Z') ? half : half.translated(0, half.height()), Qt::AlignCenter, words);
    }
    painter.end();
    exhibits.push_back({key, sample});
  }
  return exhibits;
}

// Left to right in rows, each with room for its caption.
std::vector<QRect> lay_out(const std::vector<Exhibit>& exhibits) {
  std::vector<QRect> cells;
  QPoint next(kGap, kGap);
  int bottom = 0;
  for (const Exhibit& exhibit : exhibits) {
    // With pictures 900 wide, two start at 12 and 924; a third would start at 1836 and wraps. For
    // a first picture that is too wide, bottom is still 0 and the place stays the same.
    if (next.x() + exhibit.picture.width() > kSheetWidth) next = {kGap, bottom + kGap};
    cells.emplace_back(next, exhibit.picture.size() + QSize(0, kCaptionHeight));
    bottom = std::max(bottom, cells.back().bottom());
    next.rx() += exhibit.picture.width() + kGap;
  }
  return cells;
}

QImage sheet(const std::vector<Exhibit>& exhibits) {
  const std::vector<QRect> cells = lay_out(exhibits);
  QRect used;
  for (const QRect& cell : cells) used |= cell;
  QImage image(used.size() + QSize(2 * kGap, 2 * kGap), QImage::Format_RGB32);
  image.fill(0xFF1E1A2E);
  QFont font(art::text_family());
  font.setPixelSize(12);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(QColor(0xA9A4BC));
  // Cells and exhibits are matched by index, so lay_out must give one cell for each exhibit, in
  // order.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    painter.drawImage(cells[i].topLeft(), exhibits[i].picture);
    painter.drawText(cells[i], Qt::AlignHCenter | Qt::AlignBottom,
                     painter.fontMetrics().elidedText(exhibits[i].caption, Qt::ElideLeft, cells[i].width()));
  }
  painter.end();
  return image;
}

bool write_sheet(const QDir& folder, const QString& name, const std::vector<Exhibit>& exhibits) {
  const QString path = folder.filePath("sheet-" + name + ".png");
  if (folder.mkpath(".") && sheet(exhibits).save(path)) return true;
  std::cerr << "Cannot write " << path.toStdString() << '\n';
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // Must precede the application object, which loads its platform plugin when constructed; this
  // one needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() != 2) {
    std::cerr << "Usage: tunecrest-contact-sheets DIR\n";
    return 2;
  }
  const QDir folder(QDir(arguments[1]).absolutePath());
  for (const art::Family& family : art::sprite_families()) {
    if (!write_sheet(folder, family.name, sprite_exhibits(family))) return 1;
  }
  return write_sheet(folder, "fonts", font_exhibits()) ? 0 : 1;
}
