/*
 * Shows one text and, on "Close", hides the panel before it calls the given end action.
 */
#include "common/screens/closing_message.h"

#include <utility>

namespace common {

ClosingMessage::ClosingMessage(const std::string& text, std::function<void()> end) : Controller("ClosingMessage") {
  text_show.set(text);
  bind("Close", [this, end = std::move(end)] {
    Panel.hide();
    end();
  });
}

}  // namespace common
