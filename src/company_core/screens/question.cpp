/*
 * Shows one dialog for notices and questions, and runs the stored action once, after hiding.
 */
#include "company_core/screens/question.h"

#include <utility>

namespace company {

Question::Question(Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {
  bind("yes", &Question::confirm);
  bind("no", [this] { hide(); });
}

void Question::ask(std::string_view heading, std::string_view text, std::function<void()> on_yes) {
  header.set(heading);
  message.set(text);
  answers.set_shown(on_yes != nullptr);
  on_yes_ = std::move(on_yes);
  show();
}

void Question::confirm() {
  hide();
  // The callback is emptied before it runs, so an action that asks again keeps its new one.
  if (const auto action = std::exchange(on_yes_, nullptr)) action();
}

}  // namespace company
