#include "frontend/bridge/font_book.h"

#include "frontend/art/lettering.h"

namespace frontend {

QFont FontBook::display(const QString& path, int pixel_size, const QString& words) {
  const std::optional<QFont> known = art::display_font(path, words);
  if (!known && !path.isEmpty()) qWarning("There is no font \"%s\"", qUtf8Printable(path));
  QFont font = known.value_or(QFont(heading(), -1, QFont::Bold));
  font.setPixelSize(std::max(pixel_size, 1));
  // Qt keeps a font on its own apart from the same font with fallbacks, and the headings of the screens use the heading
  // font with them: lettering in it shares theirs.
  return known ? art::alone_where_it_suffices(font, words) : font;
}

QFont FontBook::fitted(const QString& path, int largest, const QString& words, qreal width, qreal height) {
  constexpr int kSmallest = 4;
  QFont font = display(path, largest, words);
  font.setPixelSize(art::fitted_pixel_size(font, words, {width, height}, font.pixelSize(), kSmallest));
  return font;
}

}  // namespace frontend
