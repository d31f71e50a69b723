#include "frontend/bridge/font_book.h"

namespace frontend {

QFont FontBook::display(const QString& path, int pixel_size) {
  const std::optional<QFont> known = art::display_font(path);
  if (!known && !path.isEmpty()) qWarning("There is no font \"%s\"", qUtf8Printable(path));
  QFont font = known.value_or(QFont(heading(), -1, QFont::Bold));
  font.setPixelSize(std::max(pixel_size, 1));
  return font;
}

}  // namespace frontend
