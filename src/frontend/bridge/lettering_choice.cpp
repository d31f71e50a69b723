#include "frontend/bridge/lettering_choice.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <limits>

#include "frontend/art/fonts.h"
#include "frontend/bridge/font_book.h"
#include "frontend/bridge/painted_items.h"

namespace frontend {
namespace {

// As a layout's number becomes a whole pixel size when it calls into C++: the fraction dropped.
int whole_size(double size) {
  if (!std::isfinite(size)) return 0;
  constexpr double kLargest = std::numeric_limits<int>::max();
  return static_cast<int>(std::trunc(std::clamp(size, -kLargest, kLargest)));
}

}  // namespace

LetteringChoice::LetteringChoice(QQuickItem* parent) : QQuickItem(parent) {}

void LetteringChoice::set_font_path(const QString& path) {
  if (font_path_ == path) return;
  font_path_ = path;
  emit changed();
  choose_again();
}

void LetteringChoice::set_largest(double largest) {
  if (largest_ == largest) return;
  largest_ = largest;
  emit changed();
  choose_again();
}

void LetteringChoice::set_words(const QString& words) {
  if (words_ == words) return;
  words_ = words;
  emit changed();
  choose_again();
}

void LetteringChoice::set_ink(const QColor& ink) {
  if (ink_ == ink) return;
  ink_ = ink;
  emit changed();
  choose_again();
}

void LetteringChoice::componentComplete() {
  QQuickItem::componentComplete();
  follow();
  polish();
}

void LetteringChoice::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemParentHasChanged && isComponentComplete()) {
    follow();
    polish();
  }
}

void LetteringChoice::choose_again() {
  if (!choosing_) polish();
}

void LetteringChoice::follow() {
  for (const QMetaObject::Connection& connection : followed_) disconnect(connection);
  followed_.clear();
  art_ = nullptr;
  QQuickItem* const text = parentItem();
  if (text == nullptr) return;
  const auto again = [this] { choose_again(); };
  for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged}) {
    followed_.push_back(connect(text, signal, this, again));
  }
  // Where the words lie on the art moves with every item between them, and another art may come under them.
  std::vector<QMetaObject::Connection> between;
  for (QQuickItem* item = text; item != nullptr; item = item->parentItem()) {
    if (item->property("isArt").toBool()) {
      art_ = qobject_cast<SpriteItem*>(item);
      if (art_ == nullptr) break;
      followed_.insert(followed_.end(), between.begin(), between.end());
      followed_.push_back(connect(art_, &SpriteItem::revisionChanged, this, again));
      return;
    }
    between.push_back(connect(item, &QQuickItem::xChanged, this, again));
    between.push_back(connect(item, &QQuickItem::yChanged, this, again));
    between.push_back(connect(item, &QQuickItem::parentChanged, this, [this] {
      follow();
      choose_again();
    }));
  }
  // Words on no art keep the colour that they were given.
  for (const QMetaObject::Connection& connection : between) disconnect(connection);
}

void LetteringChoice::updatePolish() {
  QQuickItem* const text = parentItem();
  if (text == nullptr) return;
  const QScopedValueRollback choosing(choosing_, true);
  // Hidden words keep what they had until they show, and words that have not come yet need no font.
  if (text->isVisible() && !(words_.isEmpty() && text_.isEmpty())) {
    const QFont font = FontBook::fitted(font_path_, whole_size(largest_), words_, text->width(), text->height());
    const bool new_font = font != font_;
    if (new_font) {
      font_ = font;
      emit fontChosen();
    }
    if (new_font || text_ != words_) {
      text_ = words_;
      in_colour_ = art::draws_in_colour(font_, text_);
      emit textChosen();
    }
  }
  // The Text has laid its words out in the font and the box that it has now.
  const QVariant lettering = lettering_for_words();
  if (lettering != lettering_) {
    lettering_ = lettering;
    emit letteringChosen();
  }
}

QVariant LetteringChoice::lettering_for_words() {
  QQuickItem* const text = parentItem();
  if (art_ == nullptr || !text->isVisible() || text_.isEmpty()) return QVariant::fromValue(nullptr);
  const QRectF words = text->property("words").toRectF();
  if (words.width() <= 0) return QVariant::fromValue(nullptr);
  return art_->legible(ink_, text->mapRectToItem(art_, words), font_.pixelSize());
}

}  // namespace frontend
