/*
 * Ties widgets into a tree: each enters its owner's member list when constructed, and its path is
 * built by climbing the owners.
 */
#include "engine/widget.h"

#include <algorithm>

#include "engine/controller.h"

namespace engine {

Widget::Widget(Group* owner, std::string name, Visibility visibility) : owner_(owner), name_(std::move(name)) {
  state_.shown = visibility;
  if (owner != nullptr) owner->members_.push_back(this);
}

Widget::~Widget() {
  if (observer_ != nullptr) observer_->widget_destroyed();
}

void Widget::set_shown(bool shown) {
  change(state_.shown, shown);
  if (shown) return;
  change(state_.closing, false);
  change(state_.alpha, 1.0F);
}

// A member "name" of element 2 in the array "rows" of the root "scene" gives "scene.rows[2].name".
std::string Widget::widget_path() const {
  if (owner_ == nullptr) return name_;
  return owner_->widget_path() + (owner_->is_array() ? "[" + name_ + "]" : "." + name_);
}

Panel::Panel(Group* owner, std::string name, Visibility visibility)
    : Widget(owner, std::move(name), visibility), parent_(owner) {}

// The loop ends only if destroy() takes the guest out of guests_.
Panel::~Panel() {
  while (!guests_.empty()) guests_.back()->destroy();
}

bool Group::is_unbound(const Widget& member) const { return std::ranges::find(unbound_, &member) != unbound_.end(); }

Handler& Group::bind(std::string name, std::function<void()> action) {
  return bind(std::move(name), std::function<void(int)>([action = std::move(action)](int) { action(); }));
}

// Handlers are held by pointer, so the returned reference stays valid when the vector grows.
Handler& Group::bind(std::string name, std::function<void(int)> action) {
  return *handlers_.emplace_back(std::make_unique<Handler>(this, std::move(name), std::move(action)));
}

}  // namespace engine
