#pragma once

#include <QColor>
#include <QFont>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace frontend {

class SpriteItem;

// The font, size and colour of lettering on art, for the Text that is its parent. While a screen is built, its layouts
// pass a cover through several sizes, and the words' box through several more, before they place it; each would fit
// the words anew, load the font at the sizes that they try, and paint the cover to choose a colour. So nothing is
// chosen until the window polishes its items before it draws, by which time the layouts have placed the box: the
// Text is given its words, at the size that fits them, and the colour that reads where they lie, once.
class LetteringChoice : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The font's resource path, the largest pixel size, the words and the colour that the game gave them.
  Q_PROPERTY(QString fontPath READ font_path WRITE set_font_path NOTIFY changed)
  Q_PROPERTY(double largest READ largest WRITE set_largest NOTIFY changed)
  Q_PROPERTY(QString words READ words WRITE set_words NOTIFY changed)
  Q_PROPERTY(QColor ink READ ink WRITE set_ink NOTIFY changed)
  // What was chosen: the Text takes its font first, then its words, then its colour.
  Q_PROPERTY(QFont font READ font NOTIFY fontChosen)
  Q_PROPERTY(QString text READ text NOTIFY textChosen)
  // Whether a glyph of the words is drawn in colour, as an emoji typed into a name.
  Q_PROPERTY(bool inColour READ in_colour NOTIFY textChosen)
  // {"ink": colour, "backing": colour} where the words lie on art, and null elsewhere.
  Q_PROPERTY(QVariant lettering READ lettering NOTIFY letteringChosen)

 public:
  explicit LetteringChoice(QQuickItem* parent = nullptr);

  QString font_path() const { return font_path_; }
  void set_font_path(const QString& path);
  double largest() const { return largest_; }
  void set_largest(double largest);
  QString words() const { return words_; }
  void set_words(const QString& words);
  QColor ink() const { return ink_; }
  void set_ink(const QColor& ink);

  QFont font() const { return font_; }
  QString text() const { return text_; }
  bool in_colour() const { return in_colour_; }
  QVariant lettering() const { return lettering_; }

 signals:
  void changed();
  void fontChosen();
  void textChosen();
  void letteringChosen();

 protected:
  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;

 private:
  // Follows the Text, the art under it and the items between them.
  void follow();
  void choose_again();
  QVariant lettering_for_words();

  QString font_path_;
  double largest_ = 32;
  QString words_;
  QColor ink_;

  QFont font_;
  QString text_;
  bool in_colour_ = false;
  QVariant lettering_ = QVariant::fromValue(nullptr);

  QPointer<SpriteItem> art_;
  std::vector<QMetaObject::Connection> followed_;
  bool choosing_ = false;  // the Text changes as it takes what is chosen, which asks for no choice again
};

}  // namespace frontend
