/*
 * Names the controls that can be used in a window and turns a wanted name or quoted caption into
 * an item and a point to press. The drawn items in front are filtered first; names then come from
 * the paths of their handlers and widgets, captions from the texts drawn on them. Seeking may
 * scroll an area or reveal list rows, so it can move what the window shows, while the listing
 * functions ask for neither. The layouts take part through properties read by name, such as
 * "controlKind" and "pooled", so a renamed property fails at run time, not in the build.
 */
#include "driver/controls.h"

#include <fmt/core.h>

#include <QQuickWindow>

#include <algorithm>

#include "driver/inspection.h"
#include "engine/strings.h"
#include "frontend/bridge/bridge.h"
#include "frontend/item_search.h"

namespace driver {
namespace {

// Null if the property is missing or holds another kind of object. Code that handles lists and
// slider values dereferences the result unchecked, so those items must have a "widget".
const frontend::WidgetProxy* proxy_in(const QQuickItem& item, const char* property) {
  return qobject_cast<frontend::WidgetProxy*>(property_of(item, property).value<QObject*>());
}

std::string path_in(const QQuickItem& item, const char* property) {
  const frontend::WidgetProxy* proxy = proxy_in(item, property);
  return proxy != nullptr && proxy->widget() != nullptr ? proxy->widget()->widget_path() : "";
}

QQuickItem* enclosing(const QQuickItem& item, const std::function<bool(const QQuickItem&)>& is_wanted) {
  // Starts at the parent, so the item never counts as its own enclosure.
  QQuickItem* above = item.parentItem();
  while (above != nullptr && !is_wanted(*above)) above = above->parentItem();
  return above;
}

// "Market.rows[3]" for what lies in a list's row, else nothing.
std::string row_name(const QQuickItem& item) {
  // Having a "pooled" property at all marks a row, whatever its value. Such a row must lie inside
  // a list, for the list is dereferenced below.
  const QQuickItem* row = enclosing(item, [](const QQuickItem& each) { return property_of(each, "pooled").isValid(); });
  if (row == nullptr) return "";
  const QQuickItem* list = enclosing(*row, [](const QQuickItem& each) { return kind_of(each) == "list"; });
  return fmt::format("{}[{}]", path_in(*list, "widget"), property_of(*row, "index").toInt());
}

// A control answers to its handler, with its argument, and to its widget. The first name is the one to show.
std::vector<std::string> names_of(const QQuickItem& control) {
  std::vector<std::string> names;
  // Only a path that starts from a row names it, and most do not.
  std::optional<std::string> row;
  // Worked out at most once for a control; an empty result counts as known too.
  const auto row_of = [&]() -> const std::string& { return row ? *row : row.emplace(row_name(control)); };
  if (const std::string handler = path_in(control, "handler"); !handler.empty()) {
    const int argument = property_of(control, "argument").toInt();
    const std::string suffix = argument < 0 ? "" : fmt::format("[{}]", argument);
    // In row 3 of Market.rows, ".tap" gives "Market.rows[3]" and ".sell" with argument 2 gives
    // "Market.rows[3].sell[2]". A path without a leading dot is already whole and gets no row.
    names.push_back(handler == ".tap" ? row_of() : (handler.starts_with('.') ? row_of() : "") + handler + suffix);
  }
  if (const std::string widget = path_in(control, "widget"); !widget.empty()) {
    names.push_back((widget.starts_with('.') ? row_of() : "") + widget);
  }
  if (!control.objectName().isEmpty()) {
    // A part of a larger widget is named through its parent: "plus" under "Market.price" becomes
    // "Market.price.plus".
    names.push_back(path_in(*control.parentItem(), "widget") + "." + control.objectName().toStdString());
  }
  return names;
}

std::vector<std::string> captions_of(QQuickItem& control) {
  // A card's texts are looked for under its parent, so they need not be the card's own children.
  return texts_under(kind_of(control) == "card" ? *control.parentItem() : control);
}

bool has_name(const QQuickItem& control, const std::string& wanted) {
  // The tail of a name will do, but only from a dot on: "rows[3]" finds "Market.rows[3]", "ows[3]"
  // does not.
  return std::ranges::any_of(names_of(control),
                             [&](const std::string& name) { return name == wanted || name.ends_with("." + wanted); });
}

std::vector<QQuickItem*> controls_in_front(QQuickItem& root) {
  std::vector<QQuickItem*> items = items_in_front(root);
  std::erase_if(items, [](const QQuickItem* item) {
    // A control without this property counts as available; only one that has it and says false is
    // dropped.
    const QVariant available = property_of(*item, "available");
    return kind_of(*item).empty() || !item->isEnabled() || (available.isValid() && !available.toBool());
  });
  return items;
}

void scroll_to(const QQuickItem& item) {
  QQuickItem* area = enclosing(item, [](const QQuickItem& each) { return each.inherits("QQuickFlickable"); });
  if (area == nullptr) return;
  const QRectF place = item.mapRectToItem(area, {0, 0, item.width(), item.height()});
  const auto move = [area](const char* position, double before, double beyond) {
    // In an area 400 high, an item from 380 to 450 moves the content by 50, one that starts at -30
    // moves it by -30, and one wholly in view leaves it alone.
    area->setProperty(position, area->property(position).toDouble() + (before < 0 ? before : std::max(beyond, 0.0)));
  };
  move("contentX", place.left(), place.right() - area->width());
  move("contentY", place.top(), place.bottom() - area->height());
}

void reveal_row(QQuickItem& list, int row) {
  QMetaObject::invokeMethod(&list, "reveal", Q_ARG(int, row));
  proxy_in(list, "widget")->bridge().sync();  // a reused cell still shows its last row
  // Until the rows are at rest: a text's height follows the width that the pass before gave it.
  for (int pass = 0; pass < 3; ++pass) {
    for (QQuickItem* item : frontend::drawn_items(list)) item->ensurePolished();
  }
}

std::optional<Target> first_reachable(QQuickItem& root, const std::function<bool(QQuickItem&)>& matches) {
  for (QQuickItem* control : controls_in_front(root)) {
    if (kind_of(*control) == "list" || !matches(*control)) continue;
    // A slider is scrolled even if some point of it can be reached, because point_for_value may
    // pick another point on it.
    if (!frontend::reachable_point(root, *control) || kind_of(*control) == "slider") scroll_to(*control);
    // Asked again, since scrolling moves the item. A match that still cannot be reached gives way
    // to the next one.
    if (const auto point = frontend::reachable_point(root, *control)) return Target{control, *point};
  }
  return std::nullopt;
}

std::vector<QQuickItem*> lists_in_front(QQuickItem& root) {
  std::vector<QQuickItem*> lists = controls_in_front(root);
  std::erase_if(lists, [](const QQuickItem* item) { return kind_of(*item) != "list"; });
  return lists;
}

// The widget's maximum serves as the count, so rows run from 0 to one below it.
int rows_of(const QQuickItem& list) { return static_cast<int>(proxy_in(list, "widget")->maximum()); }

std::optional<Target> seek_by_name(QQuickItem& root, const std::string& wanted) {
  // For "Market.rows[12]" open is 11 and the two characters after it are parsed as 12. Without a
  // bracket, open + 1 wraps round to 0, and the check of open below discards whatever was parsed.
  const auto open = wanted.rfind('[');
  const auto row = engine::parse_integer(wanted.substr(open + 1, wanted.rfind(']') - open - 1));
  if (open != std::string::npos && row) {
    for (QQuickItem* list : lists_in_front(root)) {
      // A reused cell answers to the name of the row it shows now, so the row has to be revealed
      // before the search by name. A number past the end reveals nothing.
      if (has_name(*list, wanted.substr(0, open)) && *row < rows_of(*list)) reveal_row(*list, static_cast<int>(*row));
    }
  }
  // Runs for every name, as the brackets may hold a handler's argument and not a row.
  return first_reachable(root, [&](const QQuickItem& control) { return has_name(control, wanted); });
}

std::optional<Target> seek_by_caption(QQuickItem& root, const std::string& wanted) {
  const auto is_it = [&](QQuickItem& control) { return std::ranges::count(captions_of(control), wanted) > 0; };
  const auto holds_it = [&](QQuickItem& control) {
    return std::ranges::any_of(captions_of(control),
                               [&](const std::string& text) { return text.find(wanted) != std::string::npos; });
  };
  // A button inside a card goes before the card.
  const auto is_button = [&](QQuickItem& control) { return kind_of(control) != "card" && is_it(control); };
  // From strict to loose: "Sell" as the whole text of a button, then of any control, then as part
  // of a longer text such as "Sell all". Rows out of view come last, since revealing them moves
  // the list.
  if (auto target = first_reachable(root, is_button)) return target;
  if (auto target = first_reachable(root, is_it)) return target;
  if (auto target = first_reachable(root, holds_it)) return target;
  constexpr int kRowsSearched = 100;  // further rows are reached by their number
  for (QQuickItem* list : lists_in_front(root)) {
    for (int row = 0; row < std::min(rows_of(*list), kRowsSearched); ++row) {
      reveal_row(*list, row);
      if (auto target = first_reachable(root, holds_it)) return target;
    }
    // A list searched in vain goes back to its top, not to where it stood; after a match it stays
    // at the row found.
    reveal_row(*list, 0);
  }
  return std::nullopt;
}

}  // namespace

std::string kind_of(const QQuickItem& item) { return property_of(item, "controlKind").toString().toStdString(); }

std::string name_of(const QQuickItem& control) {
  const std::vector<std::string> names = names_of(control);
  return names.empty() ? "" : names.front();
}

std::vector<Control> usable_controls(QQuickItem& root) {
  std::vector<Control> controls;
  for (QQuickItem* item : controls_in_front(root)) {
    Control control{kind_of(*item), name_of(*item), "", property_of(*item, "closes").toBool(),
                    property_of(*item, "primary").toBool()};
    // A list is reported even with no point to press, as its rows are reached by number. Other
    // controls are left out unless they can be pressed without scrolling.
    if (control.kind == "list") {
      control.caption = fmt::format("{} rows", rows_of(*item));
    } else if (frontend::reachable_point(root, *item)) {
      for (const std::string& text : captions_of(*item))
        control.caption += (control.caption.empty() ? "" : " | ") + text;
    } else {
      continue;
    }
    if (const frontend::WidgetProxy* widget = proxy_in(*item, "widget"); widget && control.kind == "slider") {
      control.minimum = widget->minimum();
      control.maximum = widget->maximum();
    }
    controls.push_back(std::move(control));
  }
  return controls;
}

std::vector<std::string> control_names(QQuickItem& root) {
  std::vector<std::string> names;
  // Unlike usable_controls this asks for no reachable point, so names scrolled out of view may be
  // included, and a name may occur twice.
  for (const QQuickItem* item : controls_in_front(root)) {
    if (std::string name = name_of(*item); !name.empty()) names.push_back(std::move(name));
  }
  return names;
}

std::optional<Target> seek_control(QQuickItem& root, const std::string& wanted) {
  // The size check keeps a lone quotation mark from serving as both the opening and the closing
  // one; it is sought as a name.
  const bool is_caption = wanted.size() > 1 && wanted.starts_with('"') && wanted.ends_with('"');
  return is_caption ? seek_by_caption(root, wanted.substr(1, wanted.size() - 2)) : seek_by_name(root, wanted);
}

Target find_control(QQuickItem& root, const std::string& wanted) {
  if (const auto target = seek_control(root, wanted)) return *target;
  throw PlayError("no control " + wanted + " can be used now");
}

QPointF point_for_value(QQuickItem& slider, double value) {
  const frontend::WidgetProxy& widget = *proxy_in(slider, "widget");
  // With max outermost, the minimum wins if the range is ever upside down, a case std::clamp
  // leaves undefined.
  value = std::max(widget.minimum(), std::min(value, widget.maximum()));
  QPointF point;
  QMetaObject::invokeMethod(&slider, "pointFor", Q_RETURN_ARG(QPointF, point), Q_ARG(double, value));
  // The layout answers in the slider's own coordinates, while a press needs the scene's.
  return slider.mapToScene(point);
}

}  // namespace driver
