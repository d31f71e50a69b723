/*
 * Joins engine controllers to QML layouts. A controller's widget gets a proxy, which the layout
 * sees as "ui"; compiled components are kept by widget name for the next layout. Deferred jobs and
 * retired proxies wait in lists until sync() handles them.
 */
#include "frontend/bridge/bridge.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

namespace frontend {

Bridge::Bridge(QQmlEngine& qml, QString layout_module) : qml_(qml), layout_module_(std::move(layout_module)) {}

// The set is emptied first, because proxies leave it through forget() as they are deleted, which
// would disturb the iteration.
Bridge::~Bridge() { qDeleteAll(std::exchange(proxies_, {})); }

WidgetProxy& Bridge::proxy(engine::Widget& widget) {
  // Relies on the new proxy registering itself as the widget's observer, which the next line reads
  // back.
  if (widget.observer() == nullptr) proxies_.insert(new WidgetProxy(*this, widget));
  return *static_cast<WidgetProxy*>(widget.observer());
}

QUrl Bridge::layout_url(const QString& layout_module, const engine::Controller& controller) {
  return QUrl(QString("qrc:/qml/Tunecrest/%1/%2.qml").arg(layout_module, controller.widget_name().c_str()));
}

QQuickItem* Bridge::create_layout(engine::Controller& controller, QQuickItem& parent) {
  std::unique_ptr<QQmlComponent>& component = components_[controller.widget_name()];
  if (!component) component = std::make_unique<QQmlComponent>(&qml_, layout_url(layout_module_, controller));
  if (!component->isReady()) {
    qWarning().noquote() << component->errorString();
    return nullptr;
  }

  auto* context = new QQmlContext(qml_.rootContext(), &parent);
  context->setContextProperty("ui", QVariant::fromValue(proxy(controller).script_value()));
  auto* layout = qobject_cast<QQuickItem*>(component->beginCreate(context));
  if (layout == nullptr) {
    qWarning().noquote() << component->errorString();
    return nullptr;
  }
  // Parent and size are set before completeCreate(), so the layout's completion handlers already
  // find them.
  layout->setParent(&parent);
  layout->setParentItem(&parent);
  layout->setSize(parent.size());
  component->completeCreate();
  if (on_layout_created) on_layout_created(controller);
  return layout;
}

void Bridge::sync() {
  // Jobs may defer further jobs, so each batch is moved out before it runs and the loop goes on
  // until none are left.
  while (!jobs_.empty()) {
    for (const Job& job : std::exchange(jobs_, {})) {
      if (job.owner) job.run();
    }
  }
  // Qt deletes list rows late, and their bindings must not lose their widgets before that.
  for (WidgetProxy* proxy : std::exchange(retired_, {})) proxy->deleteLater();
}

}  // namespace frontend
