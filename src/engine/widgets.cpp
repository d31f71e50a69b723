/*
 * Applies new values to the controls and raises their events. Values go through change(), which
 * tells the observer only of real differences. Toggle, InputField and Slider raise on_change under
 * the same condition, whereas UIRadialSlider raises it at every set().
 */
#include "engine/widgets.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/strings.h"

namespace engine {
namespace {

void raise(const std::function<void()>& event) {
  if (event) event();
}

}  // namespace

void Toggle::set(bool on) {
  if (change(state_.on, on)) raise(on_change);
}

// Compares the cleaned text, so input that differs only in dropped characters raises nothing.
void InputField::set(std::string_view text) {
  if (change(state_.text, typed_name(text, kMaxCharacters))) raise(on_change);
}

Gauge::Gauge(Group* owner, std::string name, Range range, Visibility visibility)
    : Control(owner, std::move(name), visibility) {
  state_.value = state_.minimum = range.minimum;
  state_.maximum = range.maximum;
  state_.whole_numbers = range.whole_numbers;
}

// Halves go to the even number in the default rounding mode: 2.5 gives 2.
std::int64_t Gauge::rounded() const { return std::llrint(get()); }

void Slider::set(double value) {
  // While a range is being moved its minimum may lie above its maximum, which std::clamp forbids.
  value = value < minimum() ? minimum() : std::min(value, maximum());
  if (change(state_.value, state_.whole_numbers ? std::nearbyint(value) : value)) raise(on_change);
}

void Slider::set_minimum(double minimum) { set_range(minimum, maximum()); }

void Slider::set_maximum(double maximum) { set_range(minimum(), maximum); }

// Both bounds are stored before the value is set again, so it is held to the new range: 8 in 0 to
// 10 becomes 5 in 0 to 5, and on_change is raised.
void Slider::set_range(double minimum, double maximum) {
  change(state_.minimum, minimum);
  change(state_.maximum, maximum);
  set(get());
}

UIRadialSlider::UIRadialSlider(Group* owner, std::string name, Range range, TextFormat text_format,
                               Visibility visibility)
    : Gauge(owner, std::move(name), range, visibility), text_format_(text_format) {
  write_text();
}

void UIRadialSlider::set(double value) {
  change(state_.value, value);
  write_text();
  raise(on_change);
}

// Without an accepts_drag every drag is taken; set() itself does not ask.
void UIRadialSlider::drag_to(double value) {
  if (!accepts_drag || accepts_drag(value)) set(value);
}

// Unlike Slider, this leaves the value alone and raises nothing.
void UIRadialSlider::set_range(double minimum, double maximum) {
  change(state_.minimum, minimum);
  change(state_.maximum, maximum);
  write_text();
}

void UIRadialSlider::write_text() {
  const auto number = [this](double value) {
    // Rounding first sends halves away from zero: 0.25 shows as 0.3, where the format alone would
    // give 0.2.
    return state_.whole_numbers ? std::to_string(std::llround(value))
                                : fmt::format("{:.1f}", std::round(value * 10) / 10);
  };
  const double span = maximum() - minimum();
  std::string text;
  if (text_format_ == TextFormat::kValue) text = number(get());
  if (text_format_ == TextFormat::kValueOfMaximum) text = number(get()) + "/" + number(maximum());
  // 30 in a range of 20 to 40 is 50 percent. An empty range shows 0 instead of dividing by zero.
  if (text_format_ == TextFormat::kPercent) text = number(span == 0 ? 0 : (get() - minimum()) / span * 100) + "%";
  change(state_.text, text);
}

SidePanel::SidePanel(Group* owner, std::string name, double speed) : Panel(owner, std::move(name)), speed_(speed) {}

void SidePanel::open() {
  if (change(state_.on, true)) raise(on_open);
}

void SidePanel::slide(double seconds) {
  // The value is the open share from 0 to 1: at speed 4, 0.1 seconds move it by 0.4.
  change(state_.value, std::clamp(state_.value + (is_open() ? seconds : -seconds) * speed_, 0.0, 1.0));
}

}  // namespace engine
