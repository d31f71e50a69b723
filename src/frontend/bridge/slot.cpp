#include "frontend/bridge/slot.h"

#include <algorithm>
#include <ranges>

#include "frontend/bridge/bridge.h"

namespace frontend {
namespace {

engine::Controller* controller_of(const Slot& slot) {
  return slot.widget() != nullptr ? dynamic_cast<engine::Controller*>(slot.widget()->widget()) : nullptr;
}

// A slot that a row or column has just taken in has no size until that layout is next polished. Polished now, from
// the outermost down, they give it its size, so that the guest's layout is laid out once at that size and not first
// at none.
void polish_layouts_above(QQuickItem& item) {
  std::vector<QQuickItem*> layouts;
  for (QQuickItem* above = item.parentItem(); above != nullptr; above = above->parentItem()) {
    if (above->inherits("QQuickLayout")) layouts.push_back(above);
  }
  for (QQuickItem* layout : std::views::reverse(layouts)) layout->ensurePolished();
}

}  // namespace

// Layouts go first, while the parents that their bindings read are still in place.
Slot::~Slot() {
  qDeleteAll(guests_);
  // Qt 6.4 crashes when a half-destroyed row or column leaves a hidden parent, so it leaves while it is whole. It stays
  // hidden, or a layout from the shelf would show for a moment.
  if (layout_ != nullptr) {
    if (!isVisible()) layout_->setVisible(false);
    layout_->setParentItem(nullptr);
  }
  delete layout_;
}

void Slot::set_widget(WidgetProxy* widget) {
  if (widget_ == widget) return;
  if (widget_) widget_->disconnect(this);
  widget_ = widget;
  emit widgetChanged();
  if (!widget_) return;
  connect(widget_, &WidgetProxy::changed, this, &Slot::follow_panel);
  connect(widget_, &WidgetProxy::restarted, this, &Slot::schedule_filling);
  follow_panel();
  schedule_filling();
}

void Slot::itemChange(ItemChange change, const ItemChangeData& data) {
  if (change == ItemVisibleHasChanged) {
    if (layout_ != nullptr) layout_->setParentItem(data.boolValue ? this : &shelf_);
    if (data.boolValue) schedule_filling();
  }
  QQuickItem::itemChange(change, data);
}

void Slot::geometryChange(const QRectF& now, const QRectF& before) {
  if (layout_ != nullptr) layout_->setSize(now.size());
  for (Slot* guest : guests_) guest->setSize(now.size());
  QQuickItem::geometryChange(now, before);
}

void Slot::follow_panel() {
  setVisible(widget_->shown());
  setOpacity(widget_->alpha());
  setEnabled(!widget_->closing());
}

void Slot::schedule_filling() {
  if (widget_) widget_->bridge().defer(this, [this] { fill(); });
}

void Slot::fill() {
  remove_departed_guests();
  if (!isVisible() || !widget_) return;

  engine::Controller* controller = controller_of(*this);
  if (controller != nullptr && !controller->widget_name().empty() && !std::exchange(layout_tried_, true)) {
    if (size().isEmpty()) polish_layouts_above(*this);
    layout_ = widget_->bridge().create_layout(*controller, *this);
  }
  if (const auto* panel = dynamic_cast<engine::Panel*>(widget_->widget())) add_new_guests(*panel);
}

void Slot::remove_departed_guests() {
  std::erase_if(guests_, [](Slot* guest) {
    const engine::Controller* controller = controller_of(*guest);
    if (controller != nullptr && !controller->destroyed()) return false;
    delete guest;
    return true;
  });
}

void Slot::add_new_guests(const engine::Panel& panel) {
  for (engine::Controller* controller : panel.guests()) {
    if (std::ranges::any_of(guests_, [&](const Slot* guest) { return controller_of(*guest) == controller; })) continue;
    Slot* guest = guests_.emplace_back(new Slot(this));
    guest->setSize(size());
    guest->set_widget(&widget_->bridge().proxy(*controller));
  }
}

}  // namespace frontend
