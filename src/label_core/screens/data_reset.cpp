/*
 * Wires the options panel and its confirmation to their buttons; once confirmed, Clean deletes the
 * saves.
 */
#include "label_core/screens/data_reset.h"

#include <utility>

#include "label_core/rules/saves.h"

namespace label {

CleanDataAction::CleanDataAction(engine::Group* owner, std::string name, LabelGame& game, std::function<void()> cleaned)
    : Group(owner, std::move(name)), game_(game), cleaned_(std::move(cleaned)) {
  bind("open", [this] { Panel2.show(); });
  bind("close", [this] { Panel2.hide(); });
  bind("ask", [this] { Panel.show(); });
  bind("Clean", &CleanDataAction::Clean);
  bind("Back", &CleanDataAction::Back);
}

void CleanDataAction::Clean() {
  // The callback runs only if delete_saves reports success, but both panels close either way.
  if (delete_saves(game_)) cleaned_();
  Panel.hide();
  Panel2.hide();
}

}  // namespace label
