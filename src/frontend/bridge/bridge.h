#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/controller.h"
#include "frontend/bridge/widget_proxy.h"

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QUrl;

namespace frontend {

// Exposes any controller to its layout by name, and pushes what has changed when asked to.
class Bridge {
 public:
  // `layout_module` is the folder under qrc:/qml/Tunecrest that holds the running game's layouts.
  Bridge(QQmlEngine& qml, QString layout_module);
  ~Bridge();

  QQmlEngine& qml() const { return qml_; }
  WidgetProxy& proxy(engine::Widget& widget);

  // Where the controller's layout lies, in the folder of the running game's layouts.
  static QUrl layout_url(const QString& layout_module, const engine::Controller& controller);
  // Null, with a warning, when the layout is missing or faulty.
  QQuickItem* create_layout(engine::Controller& controller, QQuickItem& parent);

  // Never called from within a QML handler, so layouts may be created and deleted freely.
  void sync();
  // Runs the job at the next sync, unless its owner is gone by then.
  void defer(QObject* owner, std::function<void()> job) { jobs_.push_back({owner, std::move(job)}); }
  void retire(WidgetProxy& proxy) { retired_.push_back(&proxy); }
  void forget(WidgetProxy& proxy) { proxies_.erase(&proxy); }

  std::function<void(const engine::Controller&)> on_layout_created;
  // Told of each handler that a control calls and each widget that it changes, before that happens.
  std::function<void(const engine::Widget&)> on_input;

 private:
  struct Job {
    QPointer<QObject> owner;
    std::function<void()> run;
  };

  QQmlEngine& qml_;
  QString layout_module_;
  std::map<std::string, std::unique_ptr<QQmlComponent>> components_;
  std::unordered_set<WidgetProxy*> proxies_;  // each leaves when it is deleted
  std::vector<Job> jobs_;
  std::vector<WidgetProxy*> retired_;
};

}  // namespace frontend
