#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/widget.h"

namespace engine {

class Text : public Widget {
 public:
  using Widget::Widget;

  void set(std::string_view text) { change(state_.text, text); }
  const std::string& get() const { return state_.text; }

  // Reads <color=name>...</color>. Whatever the player may have typed goes through escape_markup() first.
  void set_markup(std::string_view text) {
    change(state_.markup, true);
    set(text);
  }
  void set_font(std::string_view path) { change(state_.font, path); }
  void set_max_size(int size) { change(state_.max_text_size, size); }
};

// A text that appears character by character.
class AnimatedText final : public Text {
 public:
  using Text::Text;

  void play() {
    change(state_.on, true);
    restart();
  }
  void stop_all() { change(state_.on, false); }
};

// Its colour multiplies the picture.
class Image final : public Widget {
 public:
  Image(Group* owner, std::string name, Visibility visibility = kShown) : Widget(owner, std::move(name), visibility) {
    state_.value = 1;
  }

  // An empty path draws nothing.
  void set(std::string_view path) { change(state_.sprite, path); }
  void set(std::string_view folder, std::int64_t number) { set(std::string(folder) + std::to_string(number)); }
  const std::string& get() const { return state_.sprite; }

  // How much of the picture is drawn, 0 to 1, from the left.
  void set_fill(double amount) { change(state_.value, amount); }
};

class Control : public Widget {
 public:
  using Widget::Widget;

  void set_interactable(bool interactable) { change(state_.interactable, interactable); }
  bool interactable() const { return state_.interactable; }
};

// A button needs a widget only when the game changes it; otherwise its handler is enough.
class Button final : public Control {
 public:
  using Control::Control;

  void set_caption(std::string_view caption) { change(state_.text, caption); }
  const std::string& caption() const { return state_.text; }

  // Marks the chosen one of a set of tabs or options.
  void set_selected(bool selected) { change(state_.on, selected); }
  bool selected() const { return state_.on; }
};

class Toggle final : public Control {
 public:
  using Control::Control;

  void set(bool on);
  bool get() const { return state_.on; }

  std::function<void()> on_change;
};

class InputField final : public Control {
 public:
  static constexpr int kMaxCharacters = 30;

  using Control::Control;

  // Keeps what typed_name() keeps, up to kMaxCharacters.
  void set(std::string_view text);
  const std::string& get() const { return state_.text; }

  std::function<void()> on_change;
};

struct Range {
  double minimum = 0;
  double maximum = 1;
  bool whole_numbers = false;
};

// A number in a range.
class Gauge : public Control {
 public:
  Gauge(Group* owner, std::string name, Range range = {}, Visibility visibility = kShown);

  virtual void set(double value) = 0;
  // The player moved it.
  virtual void drag_to(double value) { set(value); }
  void add(double amount) { set(get() + amount); }

  double get() const { return state_.value; }
  // Halves go to the even neighbour.
  std::int64_t rounded() const;
  double minimum() const { return state_.minimum; }
  double maximum() const { return state_.maximum; }

  std::function<void()> on_change;
};

// A slider or a progress bar. It clamps, and raises on_change whenever its value changes, also from code.
class Slider final : public Gauge {
 public:
  using Gauge::Gauge;

  void set(double value) override;
  void set_minimum(double minimum);
  void set_maximum(double maximum);
  void set_range(double minimum, double maximum);
};

// The radial slider. It stores any value, and raises on_change at every set.
class UIRadialSlider final : public Gauge {
 public:
  enum class TextFormat { kNone, kValue, kValueOfMaximum, kPercent };

  UIRadialSlider(Group* owner, std::string name, Range range = {0, 100, true},
                 TextFormat text_format = TextFormat::kValue, Visibility visibility = kShown);

  void set(double value) override;
  void drag_to(double value) override;
  void set_range(double minimum, double maximum);
  void set_text_color(std::optional<Color> color) { change(state_.text_color, color); }
  const std::string& text() const { return state_.text; }

  // Decides whether a dragged-to value is taken.
  std::function<bool(double)> accepts_drag;

 private:
  void write_text();

  TextFormat text_format_;
};
using Dial = UIRadialSlider;

// Moves a list or a scrolling area.
class Scrollbar final : public Widget {
 public:
  using Widget::Widget;

  // 1 is the start, 0 the end.
  void set(double position) {
    change(state_.value, position);
    restart();
  }
};

// Emits while it is shown, unless it was stopped.
class Particles final : public Widget {
 public:
  Particles(Group* owner, std::string name, Visibility visibility = kShown)
      : Widget(owner, std::move(name), visibility) {
    state_.on = true;
  }

  void play() {
    show();
    change(state_.on, true);
    restart();
  }
  void stop() { change(state_.on, false); }
  bool emitting() const { return shown() && state_.on; }
};

// A panel that slides in from the edge. What it hosts stays active while it is slid away.
class SidePanel final : public Panel {
 public:
  SidePanel(Group* owner, std::string name, double speed = 4);

  void open();
  void close() { change(state_.on, false); }
  bool is_open() const { return state_.on; }
  bool is_moving() const { return state_.value != (state_.on ? 1 : 0); }

  // Its controller calls this every frame; a whole slide takes 1 / speed seconds.
  void slide(double seconds);

  std::function<void()> on_open;

 private:
  double speed_;
};

}  // namespace engine
