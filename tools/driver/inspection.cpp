#include "driver/inspection.h"

#include <fmt/core.h>

#include <QDirIterator>
#include <QFile>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "driver/controls.h"
#include "driver/script.h"
#include "frontend/item_search.h"

namespace driver {
namespace {

constexpr double kTolerance = 2;
constexpr double kSmallestText = 18;
constexpr double kSmallestTouch = 56;  // a list row; the kit's buttons are 64

// Read as the player reads it: a break that a layout allows or forbids is no letter.
std::string as_read(QString text) { return text.replace(QChar::Nbsp, ' ').remove(QChar(0x200B)).toStdString(); }

// Empty for an item that is not a text, and for an icon.
std::string text_of(const QQuickItem& item) {
  if (!item.inherits("QQuickText") && !item.inherits("QQuickTextInput")) return "";
  if (item.property("isIcon").toBool()) return "";
  QString text = item.property("text").toString();
  if (item.property("textFormat").toInt() > Qt::RichText) text = QTextDocumentFragment::fromHtml(text).toPlainText();
  return as_read(text);
}

const QQuickItem* marked_ancestor(const QQuickItem& item, const char* mark) {
  const QQuickItem* above = item.parentItem();
  while (above != nullptr && !above->property(mark).toBool()) above = above->parentItem();
  return above;
}

QRectF place_of(const QQuickItem& item) { return item.mapRectToScene({0, 0, item.width(), item.height()}); }

// Where the letters are, which for a text that is too large is not the item's own rectangle.
QRectF ink_of(const QQuickItem& text) {
  const QRectF ink = text.boundingRect();
  return text.mapRectToScene(ink.adjusted(0, ink.height() * 0.15, 0, -ink.height() * 0.15));
}

// The card, button or dialog that must hold the item; else the window. Nothing for what scrolls.
std::optional<QRectF> box_of(const QQuickItem& item) {
  for (const QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
    if (above->inherits("QQuickFlickable")) return std::nullopt;
    if (above->property("isBox").toBool()) return place_of(*above);
  }
  return QRectF({}, item.window()->size());
}

bool runs_out(const QQuickItem& item, const QRectF& area) {
  const std::optional<QRectF> box = box_of(item);
  return box && !box->adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(area);
}

bool starts_unit(QChar letter) { return letter.isLetter() || letter == '$' || letter == '%'; }

// Whether the text, as its item wraps it, ends a line with a number and starts the next with the number's unit.
bool breaks_after_number(const QQuickItem& text) {
  const int wrap = text.property("wrapMode").toInt();
  if (wrap == QTextOption::NoWrap || text.property("lineCount").toInt() < 2) return false;
  if (text.property("fontSizeMode").toInt() != 0) return false;  // laid out at a size of its own choosing
  QString plain = text.property("text").toString();
  if (text.property("textFormat").toInt() > Qt::RichText) plain = QTextDocumentFragment::fromHtml(plain).toPlainText();
  plain.replace('\n', QChar::LineSeparator);
  QTextLayout layout(plain, text.property("font").value<QFont>());
  QTextOption option;
  option.setWrapMode(static_cast<QTextOption::WrapMode>(wrap));
  layout.setTextOption(option);
  const double width =
      text.width() - text.property("leftPadding").toDouble() - text.property("rightPadding").toDouble();
  std::vector<qsizetype> breaks;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    breaks.push_back(line.textStart() + line.textLength());
  }
  layout.endLayout();
  breaks.pop_back();
  return std::ranges::any_of(breaks, [&](qsizetype at) {
    qsizetype before = at;
    while (before > 0 && plain[before - 1] == ' ') --before;
    return before > 0 && at < plain.size() && plain[before - 1].isDigit() && starts_unit(plain[at]);
  });
}

// A dialog's texts keep within its margins; one pushed into them, as onto the frame's edge, has lost its place.
bool leaves_its_dialog(const QQuickItem& text) {
  const QQuickItem* body = marked_ancestor(text, "isDialogBody");
  if (body == nullptr) return false;
  for (const QQuickItem* above = text.parentItem(); above != body; above = above->parentItem()) {
    if (above->inherits("QQuickFlickable")) return false;
  }
  const QRectF inside = place_of(*body);
  const double margin = (inside.left() - place_of(*body->parentItem()).left()) / 2;
  return !inside.adjusted(-margin, -margin, margin, margin).contains(ink_of(text));
}

std::string text_fault(const QQuickItem& text) {
  if (text.property("truncated").toBool()) return "is cut off";
  if (text.property("contentWidth").toDouble() > text.width() + kTolerance) return "is wider than its place";
  if (runs_out(text, ink_of(text))) return "runs out of its box";
  if (breaks_after_number(text)) return "breaks between a number and its unit";
  if (leaves_its_dialog(text)) return "lies outside its dialog";
  if (text.property("font").value<QFont>().pixelSize() < kSmallestText) return "is too small to read";
  return "";
}

std::string control_fault(const QQuickItem& control) {
  if (std::min(control.width(), control.height()) < kSmallestTouch) return "is too small to touch";
  return runs_out(control, place_of(control)) ? "runs out of its box" : "";
}

bool overlap(const QQuickItem& one, const QQuickItem& other) {
  const QRectF shared = ink_of(one) & ink_of(other);
  return marked_ancestor(one, "isBox") == marked_ancestor(other, "isBox") && shared.width() > kTolerance &&
         shared.height() > kTolerance && frontend::visible_area(one).intersects(frontend::visible_area(other));
}

// The words of a layout file in the order they first appear, read once for all players: the layouts are built into the
// program. Nothing for a word that names no file of the folder.
const QStringList& words_in(const QString& folder, const QString& type) {
  static const QRegularExpression kWord("\\w+");
  static std::map<QString, QStringList> read;
  const auto [known, is_new] = read.try_emplace(folder + type);
  if (!is_new) return known->second;
  QFile file(folder + type + ".qml");
  if (!file.open(QFile::ReadOnly)) return known->second;
  QSet<QString> seen;
  for (const QRegularExpressionMatch& match : kWord.globalMatch(QString::fromUtf8(file.readAll()))) {
    if (const QString word = match.captured(); !seen.contains(word)) {
      seen.insert(word);
      known->second.append(word);
    }
  }
  return known->second;
}

// The words of a layout and of every component of its game that it uses.
void gather_words(const QString& folder, const QString& type, QSet<QString>& words) {
  for (const QString& word : words_in(folder, type)) {
    if (words.contains(word)) continue;
    words.insert(word);
    if (word.front().isUpper()) gather_words(folder, word, words);
  }
}

const char* layout_folder(bool company) { return company ? ":/qml/Tunecrest/Company/" : ":/qml/Tunecrest/Label/"; }

const QSet<QString>& words_of_layout(bool company, const QString& layout) {
  static std::map<std::pair<bool, QString>, QSet<QString>> gathered;
  const auto [known, is_new] = gathered.try_emplace({company, layout});
  if (is_new) gather_words(layout_folder(company), layout, known->second);
  return known->second;
}

void gather_unused(const engine::Group& group, const QSet<QString>& words, std::set<std::string>& unused) {
  for (const engine::Widget* member : group.members()) {
    if (group.is_unbound(*member)) continue;
    if (!group.is_array() && !words.contains(QString::fromStdString(member->widget_name()))) {
      unused.insert(member->widget_path());
    } else if (const auto* inner = dynamic_cast<const engine::Group*>(member)) {
      gather_unused(*inner, words, unused);
    }
  }
}

}  // namespace

QVariant property_of(const QObject& object, const char* name) {
  const QMetaObject& meta = *object.metaObject();
  // The classes of the layouts' objects are named anew each time a layout is read, so that a class's name and its
  // count of properties stand for the properties it has. The places of the names only find the entry quickly: another
  // class, or another name, may come to lie where one that has gone lay.
  struct Known {
    std::string class_name;
    std::string name;
    int properties;
    int index;
  };
  static std::unordered_map<const char*, std::unordered_map<const char*, Known>> known;
  constexpr std::size_t kMostKept = 1 << 14;  // a long run reads many layouts' classes
  if (known.size() > kMostKept) known.clear();
  const char* class_name = meta.className();
  Known& entry = known[class_name][name];
  if (entry.class_name != class_name || entry.name != name || entry.properties != meta.propertyCount()) {
    entry = {class_name, name, meta.propertyCount(), meta.indexOfProperty(name)};
  }
  if (entry.index >= 0) return meta.property(entry.index).read(&object);
  return object.dynamicPropertyNames().isEmpty() ? QVariant() : object.property(name);
}

std::vector<QQuickItem*> items_in_front(QQuickItem& root) {
  std::vector<QQuickItem*> items = frontend::drawn_items(root);
  const auto modal = std::find_if(items.rbegin(), items.rend(),
                                  [](const QQuickItem* item) { return property_of(*item, "coversScreen").toBool(); });
  items.erase(items.begin(), modal.base());
  return items;
}

std::vector<std::string> texts_under(QQuickItem& item) {
  std::vector<std::string> texts;
  for (const QQuickItem* each : frontend::drawn_items(item)) {
    if (std::string text = text_of(*each); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> readable_texts(QQuickItem& root) {
  std::vector<std::string> texts;
  for (const QQuickItem* item : items_in_front(root)) {
    std::string text = text_of(*item);
    // A text that its layout has set in several pieces can also be read as one.
    if (text.empty()) text = as_read(item->property("wholeText").toString());
    if (!text.empty() && !frontend::visible_area(*item).isEmpty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> find_layout_faults(QQuickItem& root) {
  std::vector<std::string> faults;
  std::vector<const QQuickItem*> texts;
  for (const QQuickItem* item : items_in_front(root)) {
    if (!kind_of(*item).empty()) {
      if (const std::string fault = control_fault(*item); !fault.empty()) {
        faults.push_back(fmt::format("{} {} {}", kind_of(*item), name_of(*item), fault));
      }
      continue;
    }
    const std::string text = text_of(*item);
    if (text.empty() || marked_ancestor(*item, "isArt") != nullptr || marked_ancestor(*item, "isMarquee") != nullptr) {
      continue;
    }
    if (const std::string fault = text_fault(*item); !fault.empty()) faults.push_back(quote(text) + " " + fault);
    for (const QQuickItem* other : texts) {
      if (overlap(*item, *other)) faults.push_back(quote(text) + " overlaps " + quote(text_of(*other)));
    }
    texts.push_back(item);
  }
  return faults;
}

void read_layouts() {
  static bool done = false;
  if (std::exchange(done, true)) return;
  for (const bool company : {false, true}) {
    for (QDirIterator file(layout_folder(company), {"*.qml"}, QDir::Files); file.hasNext();) {
      words_of_layout(company, file.nextFileInfo().completeBaseName());
    }
  }
}

std::set<std::string> find_unused_members(const engine::Controller& controller, bool company) {
  std::set<std::string> unused;
  gather_unused(controller, words_of_layout(company, QString::fromStdString(controller.widget_name())), unused);
  return unused;
}

}  // namespace driver
