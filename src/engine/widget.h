#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/color.h"

namespace engine {

class Group;

// All that a layout can read of a widget. Each kind of widget uses a few of the fields.
struct WidgetState {
  bool shown = true;
  bool closing = false;
  bool interactable = true;
  bool on = false;  // a toggle's state; particles emit; an animated text plays; a side panel is open
  bool markup = false;
  bool whole_numbers = false;
  float alpha = 1;
  int max_text_size = 0;
  int serial = 0;   // grows whenever something starts afresh: an animation, a list's rows, a panel's guests
  int rewinds = 0;  // grows whenever a list goes back to its first row, keeping its rows
  double value = 0;
  double minimum = 0;
  double maximum = 1;
  std::optional<Color> color;
  std::optional<Color> text_color;
  std::string text;
  std::string font;
  std::string sprite;
};

class WidgetObserver {
 public:
  virtual ~WidgetObserver() = default;

  virtual void widget_changed() = 0;
  virtual void widget_destroyed() = 0;
};

enum Visibility : bool { kHidden = false, kShown = true };

// A named value on a screen, without geometry. It is a member of its owner, which a layout reaches it through.
class Widget {
 public:
  Widget(Group* owner, std::string name, Visibility visibility = kShown);
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget();

  void show() { set_shown(true); }
  void hide() { set_shown(false); }
  void set_shown(bool shown);
  bool shown() const { return state_.shown; }

  // A text's or a control's colour, a picture's tint. Nothing gives the layout's own colour back.
  void set_color(std::optional<Color> color) { change(state_.color, color); }

  const std::string& widget_name() const { return name_; }
  std::string widget_path() const;
  const WidgetState& widget_state() const { return state_; }

  WidgetObserver* observer() const { return observer_; }
  void set_observer(WidgetObserver* observer) { observer_ = observer; }

 protected:
  template <class Field, class Value>
  bool change(Field& field, const Value& value) {
    if (field == value) return false;
    field = value;
    if (observer_ != nullptr) observer_->widget_changed();
    return true;
  }
  void restart() { change(state_.serial, state_.serial + 1); }

  WidgetState state_;

 private:
  Group* owner_;
  std::string name_;
  WidgetObserver* observer_ = nullptr;
};

class Controller;

// An area that is shown, hidden and faded as one, and that may host controllers.
class Panel : public Widget {
 public:
  Panel(Group* owner, std::string name, Visibility visibility = kShown);
  ~Panel() override;

  void set_alpha(float alpha) { change(state_.alpha, alpha); }
  float alpha() const { return state_.alpha; }

  // A closing panel swallows input. Hiding ends that and restores full opacity.
  void set_closing(bool closing) { change(state_.closing, closing); }
  bool closing() const { return state_.closing; }

  // Shown, and all its ancestors too.
  bool visible() const { return shown() && (parent_ == nullptr || parent_->visible()); }

  // A panel lies directly in its owner unless it is placed in another.
  void place_in(Panel& parent) { parent_ = &parent; }

  const std::vector<Controller*>& guests() const { return guests_; }

 private:
  friend class Controller;

  Panel* parent_;
  std::vector<Controller*> guests_;
};

// What a control of a layout calls.
class Handler final : public Widget {
 public:
  Handler(Group* owner, std::string name, std::function<void(int)> action)
      : Widget(owner, std::move(name)), action_(std::move(action)) {}

  void operator()(int argument = 0) const { action_(argument); }

  // What the last call chose, for a control that shows it, as a sort bar shows its key and direction: the argument
  // plus one, negative for a descending order, and 0 before any choice.
  void show_choice(int argument, bool descending) { change(state_.value, (descending ? -1.0 : 1.0) * (argument + 1)); }
  void clear_choice() { change(state_.value, 0.0); }
  // Whether a call would change anything, as an arrow at the end of its list would not. Its controls follow.
  void set_available(bool available) { change(state_.interactable, available); }

 private:
  std::function<void(int)> action_;
};

// A panel with named widgets and handlers: a controller, a list cell, or a piece that screens share or repeat.
class Group : public Panel {
 public:
  using Panel::Panel;

  const std::vector<Widget*>& members() const { return members_; }
  virtual bool is_array() const { return false; }

  // A layout must use every member that is not marked so.
  void mark_unbound(const Widget& member) { unbound_.push_back(&member); }
  bool is_unbound(const Widget& member) const;

  Handler& bind(std::string name, std::function<void()> action);
  Handler& bind(std::string name, std::function<void(int)> action);

  template <class Owner, class... Argument>
  Handler& bind(std::string name, void (Owner::*method)(Argument...)) {
    return bind(std::move(name), std::function<void(Argument...)>([this, method](Argument... argument) {
                  (static_cast<Owner*>(this)->*method)(argument...);
                }));
  }

 private:
  friend class Widget;

  std::vector<Widget*> members_;
  std::vector<const Widget*> unbound_;
  std::vector<std::unique_ptr<Handler>> handlers_;
};

// Numbered twins. A layout sees a list.
template <class Element>
class Array final : public Group {
 public:
  template <class... Arguments>
  Array(Group* owner, std::string name, int count, Arguments&&... arguments) : Group(owner, std::move(name)) {
    for (int index = 0; index < count; ++index) {
      elements_.push_back(std::make_unique<Element>(this, std::to_string(index), arguments...));
    }
  }

  bool is_array() const override { return true; }
  int size() const { return static_cast<int>(elements_.size()); }
  Element& operator[](int index) const { return *elements_.at(static_cast<std::size_t>(index)); }

  struct Iterator {
    Element& operator*() const { return (*array)[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;

    const Array* array;
    int index;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  std::vector<std::unique_ptr<Element>> elements_;
};

}  // namespace engine
