/*
 * Builds the bar from kDestinations, marks the tab of the current scene and keeps the count of new
 * messages up to date.
 */
#include "company_core/screens/navigation_bar.h"

#include <algorithm>

namespace company {

MenuController::MenuController(CompanyGame& game, std::string_view current_scene)
    : Controller("NavigationBar"), game_(game) {
  int position = 0;
  for (const Destination& destination : kDestinations) {
    tabs_[position++].set_selected(destination.scene == current_scene);
    // Capturing the row by reference is fine, as kDestinations lasts as long as the program.
    bind(destination.handler, [this, &destination] { load_scene(destination.scene); });
  }
  bind("menu", [this] { game_.requests.MenuInitialize.create = true; });
}

void MenuController::update() {
  newMessage.set(std::to_string(std::ranges::count(game_.state.message.values(), true, &Message::new_message)));
}

}  // namespace company
