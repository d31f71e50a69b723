#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "label_main/screens/label_overview.h"
#include "label_main/screens/main_screen.h"
#include "support/frames.h"
#include "support/label_fixture.h"

namespace label {

// The main screen and the label overview, alone in their scene.
class MainScreenFixture : public support::LabelFixture {
 protected:
  MainScreenFixture() { run(0); }

  void run(double seconds) { support::run_for(scene, seconds); }

  // The message that waits for the message box; taking it clears it.
  std::string take_message() { return std::exchange(game.requests.InfoPanel, {}).text; }

  // The member of a controller or a group, as a layout finds it.
  static engine::Widget& member(const engine::Widget& group, std::string_view name) {
    for (engine::Widget* each : dynamic_cast<const engine::Group&>(group).members()) {
      if (each->widget_name() == name) return *each;
    }
    throw std::out_of_range(std::string(name));
  }
  static std::string text(const engine::Widget& group, std::string_view name) {
    return member(group, name).widget_state().text;
  }
  static void press(const engine::Widget& group, std::string_view handler) {
    dynamic_cast<engine::Handler&>(member(group, handler))();
  }

  engine::Scene scene;
  QV_MenuController& menu = scene.add<QV_MenuController>(scene.root(), game);
  MainPanels& panels = menu.panels;
  WytworniaInfoController& overview = scene.add<WytworniaInfoController>(panels.overview, game, panels);
};

}  // namespace label
