#pragma once

#include <functional>
#include <string>

#include "engine/controller.h"

namespace common {

// The one message of a program that cannot run, such as one whose data folder cannot be written to. Closing it ends
// the program.
class ClosingMessage final : public engine::Controller {
 public:
  ClosingMessage(const std::string& text, std::function<void()> end);

 private:
  engine::Panel Panel{this, "Panel"};
  engine::Text text_show{this, "text_show"};
};

}  // namespace common
