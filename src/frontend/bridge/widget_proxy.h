#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "engine/widget.h"

namespace frontend {

class Bridge;

// A text of the engine's markup as Qt Quick's styled text, which shows it as it stands, runs of blanks too.
QString to_styled_text(QString markup);

// A text as it is shown, reading from the left like the rest of the screen whatever a name in it holds, as one that a
// save or a peer brought: the embeddings, overrides and isolates that would turn the words after them around go, and a
// text with letters of a script from the right starts with a mark that keeps its first such letter from turning the
// order of the whole text around.
QString from_the_left(QString text);

// A widget as QML sees it: a copy of its state that the bridge keeps fresh, and the ways input reaches it.
// It outlives its widget for a moment, and then ignores input.
class WidgetProxy final : public QObject, public engine::WidgetObserver {
  Q_OBJECT
  QML_NAMED_ELEMENT(Widget)
  QML_UNCREATABLE("Widgets belong to controllers.")
  Q_PROPERTY(bool shown READ shown NOTIFY changed)
  Q_PROPERTY(bool closing READ closing NOTIFY changed)
  Q_PROPERTY(bool interactable READ interactable NOTIFY changed)
  Q_PROPERTY(bool on READ on NOTIFY changed)
  Q_PROPERTY(bool markup READ markup NOTIFY changed)
  Q_PROPERTY(bool wholeNumbers READ whole_numbers CONSTANT)
  Q_PROPERTY(double alpha READ alpha NOTIFY changed)
  Q_PROPERTY(int maxTextSize READ max_text_size NOTIFY changed)
  Q_PROPERTY(double value READ value NOTIFY changed)
  Q_PROPERTY(double minimum READ minimum NOTIFY changed)
  Q_PROPERTY(double maximum READ maximum NOTIFY changed)
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(bool hasColor READ has_color NOTIFY changed)
  Q_PROPERTY(QColor color READ color NOTIFY changed)
  Q_PROPERTY(bool hasTextColor READ has_text_color NOTIFY changed)
  Q_PROPERTY(QColor textColor READ text_color NOTIFY changed)
  Q_PROPERTY(QString text READ text NOTIFY changed)
  Q_PROPERTY(QString font READ font NOTIFY changed)
  Q_PROPERTY(QString sprite READ sprite NOTIFY changed)

 public:
  WidgetProxy(Bridge& bridge, engine::Widget& widget);
  ~WidgetProxy() override;

  engine::Widget* widget() const { return widget_; }
  Bridge& bridge() const { return bridge_; }

  // What a layout gets for the widget's name: this proxy, or for a group an object or list of its members.
  QJSValue script_value();
  void publish();

  Q_INVOKABLE void invoke(int argument);
  Q_INVOKABLE void dragTo(double value);
  Q_INVOKABLE void enterText(const QString& text);
  Q_INVOKABLE void switchTo(bool on);
  Q_INVOKABLE QJSValue acquireCell(int row);
  Q_INVOKABLE void releaseCell(const QJSValue& cell);

  bool shown() const { return state_.shown; }
  bool closing() const { return state_.closing; }
  bool interactable() const { return state_.interactable; }
  bool on() const { return state_.on; }
  bool markup() const { return state_.markup; }
  bool whole_numbers() const { return state_.whole_numbers; }
  double alpha() const { return state_.alpha; }
  int max_text_size() const { return state_.max_text_size; }
  double value() const { return state_.value; }
  double minimum() const { return state_.minimum; }
  double maximum() const { return state_.maximum; }
  double fraction() const;
  bool has_color() const { return state_.color.has_value(); }
  QColor color() const;
  bool has_text_color() const { return state_.text_color.has_value(); }
  QColor text_color() const;
  QString text() const;
  QString font() const { return QString::fromStdString(state_.font); }
  QString sprite() const { return QString::fromStdString(state_.sprite); }

 signals:
  void changed();
  void restarted();
  void rewound();

 private:
  void widget_changed() override;
  void widget_destroyed() override;
  QJSValue describe(const engine::Group& group);

  template <class Kind>
  Kind* as() const;
  // The same, for a widget that a control is about to act on.
  template <class Kind>
  Kind* input_to() const;

  Bridge& bridge_;
  engine::Widget* widget_;
  engine::WidgetState state_;
  QJSValue script_value_;
  bool stale_ = false;
};

}  // namespace frontend
