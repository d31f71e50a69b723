#pragma once

#include <QPointer>
#include <QQuickItem>

#include <vector>

#include "frontend/bridge/widget_proxy.h"

namespace frontend {

// The place of a panel that hosts controllers. Each guest's layout fills it, and is created when it first shows.
class Slot : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(frontend::WidgetProxy* widget READ widget WRITE set_widget NOTIFY widgetChanged)

 public:
  explicit Slot(QQuickItem* parent = nullptr) : QQuickItem(parent) { shelf_.setVisible(false); }
  ~Slot() override;

  WidgetProxy* widget() const { return widget_; }
  void set_widget(WidgetProxy* widget);

 signals:
  void widgetChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void geometryChange(const QRectF& now, const QRectF& before) override;

 private:
  void follow_panel();
  void schedule_filling();
  void fill();
  void remove_departed_guests();
  void add_new_guests(const engine::Panel& panel);

  QPointer<WidgetProxy> widget_;
  QQuickItem* layout_ = nullptr;
  // Hidden and outside the window. The layout waits here while the panel is hidden and keeps all its state, since the
  // scene graph holds on to what it drew, pictures and all, for every item in the window, shown or not.
  QQuickItem shelf_;
  bool layout_tried_ = false;
  std::vector<Slot*> guests_;
};

}  // namespace frontend
