#pragma once

#include <functional>
#include <string>

#include "engine/widgets.h"

namespace company {

// A screen's own dialog, which Question.qml draws: a notice, or a question with yes and no.
class Question final : public engine::Group {
 public:
  Question(Group* owner, std::string name);

  void ask(std::string_view heading, std::string_view text, std::function<void()> on_yes);
  void tell(std::string_view heading, std::string_view text) { ask(heading, text, nullptr); }

 private:
  void confirm();

  std::function<void()> on_yes_;
  engine::Text header{this, "header"};
  engine::Text message{this, "message"};
  engine::Panel answers{this, "answers"};
};

}  // namespace company
