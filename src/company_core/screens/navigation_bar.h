/*
 * Holds the table of scenes that the bar leads to and the bar itself, whose number of tabs comes
 * from that table.
 */
#pragma once

#include <array>
#include <string_view>

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

struct Destination {
  const char* handler;
  const char* scene;
};
// Row order is tab order: row 0 belongs to tabs_[0]. The second name is both loaded as a scene and
// compared with the current scene, so it must match exactly or no tab is marked.
inline constexpr auto kDestinations = std::to_array<Destination>({
    {"Get_Panel_Message", "Message"},
    {"Get_Panel_Games", "Games"},
    {"Get_Panel_Games_Finished", "Games_List"},
    {"Get_Panel_Brand", "Brand2"},
    {"Get_Panel_License", "License"},
    {"Get_Panel_Teams", "Teams"},
    {"Get_Panel_Employers", "Employers_NEW"},
    {"Get_Panel_Wallstreet", "wallstreet"},
});

// The bar that leads from scene to scene and to the menu.
class MenuController final : public engine::Controller {
 public:
  MenuController(CompanyGame& game, std::string_view current_scene);

 private:
  void update() override;

  CompanyGame& game_;
  engine::Text newMessage{this, "newMessage"};
  engine::Array<engine::Button> tabs_{this, "tabs", kDestinations.size()};
};

}  // namespace company
