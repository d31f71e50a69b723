#include "frontend/bridge/widget_proxy.h"

#include <QGlyphRun>
#include <QHash>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

#include "engine/list_view.h"
#include "engine/widgets.h"
#include "frontend/art/fonts.h"
#include "frontend/bridge/bridge.h"

namespace frontend {
namespace {

QColor to_qt(const std::optional<engine::Color>& color) {
  const engine::Color value = color.value_or(engine::kWhite);
  return {value.red, value.green, value.blue, value.alpha};
}

// A number and the unit or word after it stay on one line wherever a layout wraps the text.
QString keep_numbers_with_units(QString text) {
  static const QRegularExpression kNumberThenWord("(\\d) (?=[\\p{L}$%])");
  return text.replace(kNumberThenWord, QStringLiteral("\\1\u00A0"));
}

// Whether the game's text font, or a font that it falls back on, has a picture of the character. Marks, joiners,
// selectors and tags draw only with the character before them, and blanks draw nothing, so these pass.
bool can_be_drawn(char32_t code) {
  if (code < 0x80) return true;
  switch (QChar::category(code)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
    case QChar::Separator_Space:
      return true;
    default:
      break;
  }
  static QHash<char32_t, bool> known;
  if (const auto found = known.constFind(code); found != known.constEnd()) return *found;
  QTextLayout layout(QString::fromUcs4(&code, 1), QFont(art::text_family()));
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  const bool drawn = !runs.isEmpty() && std::ranges::none_of(runs, [](const QGlyphRun& run) {
    return run.glyphIndexes().isEmpty() || run.glyphIndexes().contains(0);
  });
  known.insert(code, drawn);
  return drawn;
}

// What the player typed or pasted, as UTF-8, without the characters that no font of the game can show, which would
// stand as empty boxes or vanish, and without the halves of a character that a paste or an input method may leave.
std::string drawable(const QString& text) {
  QString kept;
  for (qsizetype at = 0; at < text.size(); ++at) {
    const bool is_pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    if (!is_pair && text[at].isSurrogate()) continue;
    const char32_t code = is_pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
    if (can_be_drawn(code)) kept += text.mid(at, is_pair ? 2 : 1);
    if (is_pair) ++at;
  }
  return kept.toStdString();
}

}  // namespace

QString to_styled_text(QString markup) {
  static const QRegularExpression kOpeningTag("<color=([#\\w]+)>");
  // Styled text folds a run of blanks into one and drops those that begin a line, so these are made blanks that it
  // keeps.
  static const QRegularExpression kFollowingBlank("(?:^|(?<= )) ", QRegularExpression::MultilineOption);
  return markup.replace(kFollowingBlank, "&nbsp;")
      .replace("\n", "<br>")
      .replace("<color=red>", "<color=#FF7A90>")  // pure red cannot be read on the dark cards
      .replace(kOpeningTag, R"(<font color="\1">)")
      .replace("</color>", "</font>");
}

QString from_the_left(QString text) {
  static const QRegularExpression kDirectionControls("[\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]");
  text.remove(kDirectionControls);
  const auto is_right_to_left = [](char32_t code) {
    return QChar::direction(code) == QChar::DirR || QChar::direction(code) == QChar::DirAL;
  };
  return std::ranges::any_of(text.toUcs4(), is_right_to_left) ? QChar(0x200E) + text : text;
}

WidgetProxy::WidgetProxy(Bridge& bridge, engine::Widget& widget)
    : bridge_(bridge), widget_(&widget), state_(widget.widget_state()) {
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
  widget.set_observer(this);
}

WidgetProxy::~WidgetProxy() {
  if (widget_ != nullptr) widget_->set_observer(nullptr);
  bridge_.forget(*this);
}

template <class Kind>
Kind* WidgetProxy::as() const {
  auto* kind = dynamic_cast<Kind*>(widget_);
  if (widget_ != nullptr && kind == nullptr) qWarning("%s is the wrong kind of widget", widget_->widget_path().c_str());
  return kind;
}

template <class Kind>
Kind* WidgetProxy::input_to() const {
  auto* kind = as<Kind>();
  if (kind != nullptr && bridge_.on_input) bridge_.on_input(*kind);
  return kind;
}

QJSValue WidgetProxy::script_value() {
  if (script_value_.isUndefined()) {
    const auto* group = dynamic_cast<engine::Group*>(widget_);
    script_value_ = group != nullptr ? describe(*group) : bridge_.qml().newQObject(this);
  }
  return script_value_;
}

QJSValue WidgetProxy::describe(const engine::Group& group) {
  QJSValue members = group.is_array() ? bridge_.qml().newArray() : bridge_.qml().newObject();
  members.setProperty("self", bridge_.qml().newQObject(this));
  for (engine::Widget* member : group.members()) {
    const QString name = QString::fromStdString(member->widget_name());
    if (members.hasOwnProperty(name)) qWarning("%s is declared twice", member->widget_path().c_str());
    members.setProperty(name, bridge_.proxy(*member).script_value());
  }
  return members;
}

void WidgetProxy::publish() {
  stale_ = false;
  if (widget_ == nullptr) return;
  const bool has_restarted = state_.serial != widget_->widget_state().serial;
  const bool has_rewound = state_.rewinds != widget_->widget_state().rewinds;
  state_ = widget_->widget_state();
  emit changed();
  if (has_restarted) emit restarted();
  if (has_rewound) emit rewound();
}

void WidgetProxy::invoke(int argument) {
  if (const auto* handler = input_to<engine::Handler>()) (*handler)(argument);
}

void WidgetProxy::dragTo(double value) {
  if (auto* gauge = input_to<engine::Gauge>()) gauge->drag_to(value);
}

void WidgetProxy::enterText(const QString& text) {
  if (auto* field = input_to<engine::InputField>()) {
    field->set(drawable(text));
    widget_changed();  // the field must also learn of text that was refused
  }
}

void WidgetProxy::switchTo(bool on) {
  if (auto* toggle = input_to<engine::Toggle>()) toggle->set(on);
}

QJSValue WidgetProxy::acquireCell(int row) {
  auto* list = as<engine::ListView>();
  if (list == nullptr || !list->is_open()) return QJSValue::NullValue;
  return bridge_.proxy(list->acquire(row)).script_value();
}

void WidgetProxy::releaseCell(const QJSValue& cell) {
  auto* list = as<engine::ListView>();
  const auto* proxy = qobject_cast<WidgetProxy*>(cell.property("self").toQObject());
  if (list != nullptr && proxy != nullptr && proxy->widget() != nullptr) list->release(*proxy->as<engine::ListCell>());
}

double WidgetProxy::fraction() const {
  return maximum() > minimum() ? std::clamp((value() - minimum()) / (maximum() - minimum()), 0.0, 1.0) : 0;
}

QColor WidgetProxy::color() const { return to_qt(state_.color); }

QColor WidgetProxy::text_color() const { return to_qt(state_.text_color); }

QString WidgetProxy::text() const {
  const QString text = QString::fromStdString(state_.text);
  if (dynamic_cast<const engine::InputField*>(widget_) != nullptr) return text;
  return from_the_left(markup() ? to_styled_text(text) : keep_numbers_with_units(text));
}

void WidgetProxy::widget_changed() {
  if (!std::exchange(stale_, true)) bridge_.defer(this, [this] { publish(); });
}

void WidgetProxy::widget_destroyed() {
  widget_ = nullptr;
  bridge_.retire(*this);
}

}  // namespace frontend
