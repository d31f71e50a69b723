/*
 * Builds the start menu and the scenes of a running company. define_company_scenes() registers a
 * builder for each name; when a scene of a running company is built, its builder sets the view,
 * makes the common frame, fills it with the scene's own screens and then adds the shared pop-ups.
 * Parts carries the references that these steps need. Most pop-ups are wrapped in a PopupHost
 * bound to request flags of the game, so a screen can ask for one without knowing the object that
 * shows it.
 */
#include "app/company_scenes.h"

#include <array>
#include <utility>

#include "company_core/screens/achievements.h"
#include "company_core/screens/awards.h"
#include "company_core/screens/company_frame.h"
#include "company_core/screens/game_menu.h"
#include "company_core/screens/game_setup.h"
#include "company_core/screens/inbox.h"
#include "company_core/screens/market.h"
#include "company_core/screens/navigation_bar.h"
#include "company_core/screens/popup_host.h"
#include "company_core/screens/side_panel.h"
#include "company_core/screens/slot_picker.h"
#include "company_core/screens/start_menu.h"
#include "company_products/screens/brand_card.h"
#include "company_products/screens/brand_list.h"
#include "company_products/screens/game_card.h"
#include "company_products/screens/game_lists.h"
#include "company_products/screens/licenses.h"
#include "company_products/screens/project_card.h"
#include "company_products/screens/project_wizard.h"
#include "company_products/screens/research_popups.h"
#include "company_staff/screens/competitors.h"
#include "company_staff/screens/hiring.h"
#include "company_staff/screens/management.h"
#include "company_staff/screens/team_editor.h"

namespace app {
namespace {

using namespace company;

// A scene of a running game while it is being put together.
struct Parts {
  // The scene's own screen, made as Screen(game, arguments...).
  template <class Screen, class... Arguments>
  Screen& content(Arguments&&... arguments) const {
    // The game is put ahead of the given arguments: content<Market>() becomes
    // scene.add<Market>(frame.content, game).
    return scene.add<Screen>(frame.content, game, std::forward<Arguments>(arguments)...);
  }

  // A pop-up that its request flags open and close; the arguments are those of PopupHost.
  template <class Popup, class... Arguments>
  void host(Arguments&&... arguments) const {
    // For example, host<MenuGame>(requests.MenuInitialize) adds a PopupHost<MenuGame> to
    // frame.popups with the game and that request.
    scene.add<PopupHost<Popup>>(frame.popups, game, std::forward<Arguments>(arguments)...);
  }

  // add_frame() fills these by position, so a change of order here must be made there too. As
  // references they own nothing, and Parts itself is a local of the builder: callbacks must
  // capture the scene's objects and not Parts.
  engine::Scene& scene;
  CompanyGame& game;
  Requests& requests;
  CompanyFrame& frame;
  Right_panel& side_panel;
};

// Takes its host panel as a parameter because the start scene has no CompanyFrame and uses the
// scene root, while the other scenes pass frame.popups.
void add_slot_picker(engine::Scene& scene, engine::Panel& host, CompanyGame& game) {
  auto& flags = game.requests.ZapiszSelectInitialize;
  scene.add<PopupHost<zapisz_select>>(host, game, flags.create, flags.exit);
}

void build_start(engine::Scene& scene, CompanyGame& game) {
  // Comes first, since the next two controllers are placed in panels that belong to the menu.
  auto& menu = scene.add<Start_controller>(scene.root(), game);
  scene.add<kampania>(menu.kampania_pop, game, menu.kampania_pop);
  scene.add<free_game_controller>(menu.free_game, game, menu.free_game);
  add_slot_picker(scene, scene.root(), game);
}

Parts add_frame(engine::Scene& scene, CompanyGame& game, const char* name) {
  auto& frame = scene.add<CompanyFrame>(scene.root());
  scene.add<MenuController>(frame.navigation, game, name);
  // The summary and the picker are made before the side panel, which takes both. The side panel in
  // turn precedes Managment, whose callback closes it through close_managment().
  auto& summary = scene.add<New_round>(frame.popups, game);
  auto& picker = scene.add<TechnologyPicker>(frame.popups, game);
  auto& side_panel = scene.add<Right_panel>(frame.side, game, frame.managment, summary, picker);
  scene.add<Managment>(frame.managment, game, [&side_panel] { side_panel.close_managment(); });
  return {scene, game, game.requests, frame, side_panel};
}

// Pop-ups that open in the same frame stack in this order.
void add_shared_popups(const Parts& parts) {
  Requests& requests = parts.requests;
  parts.host<MenuGame>(requests.MenuInitialize);
  parts.host<EndGame>(requests.EndGameInitialize);
  add_slot_picker(parts.scene, parts.frame.popups, parts.game);
  parts.host<zapisano_pop>(requests.ZapisanoInitialize);

  parts.host<awards_internal>(requests.Awards_controller_initialize, "Awards");
  parts.host<GameInfo_in_brand>(requests.GameInfo_Controller);
  parts.host<popup_award_in_game_internal>(requests.Awards_controller_initialize_in_game, "Awards_in_game");

  parts.host<siedziba>(requests.siedziba_initialize);
  parts.host<SetTechLevel>(requests.technology_level_initialize);
  // This pop-up is given its opening and closing flags separately, as the slot picker is, where
  // its neighbors pass the whole request.
  auto& research = requests.technology_finish_initialize;
  parts.host<technology_finish_popup>(research.create, research.exit);
  parts.host<PopUp_achievements_internal>(requests.achivments_initialize);
  parts.host<achivments_odblock>(requests.achivments_finish_initialize);
}

// Kept out of add_shared_popups() because just the inbox, brands and market scenes use it.
void host_brand_card(const Parts& parts) {
  parts.host<popup_brand_info_controller_best>(parts.requests.Brand_controller_initialize, "Brand_info");
}

void host_box_office(const Parts& parts) {
  parts.host<boxoffice_internal_controller>(parts.requests.boxoffice_controller, "Boxoffice");
}

// A scene has at most one host of the shared request `temp_bool`.
void host_license_card(const Parts& parts) {
  // The opening flag lies in the game state and the closing flag in the requests, so they are
  // passed one by one.
  parts.host<popup_license_info_controller>(parts.game.state.temp_bool,
                                            parts.requests.initialize_license.destroy_popup_variable, "License_view");
}

void fill_inbox(const Parts& parts) {
  // Built before the text controller, which is placed in the inbox's reader.
  auto& inbox = parts.content<Message_Controller>();
  parts.scene.add<Message_text_controller>(inbox.reader, parts.game);
  parts.host<GameInfoPublish>(parts.requests.GameInfoPublish_Controller);
  host_box_office(parts);
  host_brand_card(parts);
  host_license_card(parts);
}

void fill_projects(const Parts& parts) {
  // The wizard must exist before the project list, whose callback opens it. The callback captures
  // the wizard, owned by the scene, and so outlives `parts`.
  auto& wizard = parts.scene.add<create_games_controller>(parts.frame.popups, parts.game);
  parts.content<GamesI_Controller>([&wizard] { wizard.open_popup(); });
  parts.host<GameInfoPublish>(parts.requests.GameInfoPublish_Controller);
}

void fill_published_games(const Parts& parts) { parts.content<PublishedGames>(); }

void fill_brands(const Parts& parts) {
  // The inner add() is an argument, so Brand_controller is built before the BrandNew_Controller
  // that receives it. fill_teams() relies on the same order.
  parts.content<BrandNew_Controller>(parts.scene.add<Brand_controller>(parts.frame.popups, parts.game));
  host_brand_card(parts);
}

void fill_licenses(const Parts& parts) {
  parts.content<License_Controller>();
  host_license_card(parts);
}

void fill_teams(const Parts& parts) {
  parts.content<TeamsNew_Controller>(parts.scene.add<assign_person>(parts.frame.popups, parts.game));
}

void fill_hiring(const Parts& parts) { parts.content<Employer_Instiate>(); }

// No control leads here, since it bypasses the rules of hiring.
void fill_direct_hiring(const Parts& parts) { parts.content<DirectHire>(); }

void fill_market(const Parts& parts) {
  parts.content<Market>();
  parts.host<company_boxoffice_internal_controller>(parts.requests.company_boxoffice_controller, "Company_Boxoffice");
  parts.host<popup_company_info_internal>(parts.requests.company_info_controller, "Company_info");
  host_box_office(parts);
  host_brand_card(parts);
}

// One row describes one scene. The fill functions capture nothing, so a plain function pointer is
// enough and the table can be constexpr.
struct GameScene {
  const char* name;
  const char* view;  // `t_view` and `t_view_temp` on arrival
  void (*fill)(const Parts&);
};
// The name registers the scene and is also handed to its MenuController, whereas the view goes
// into the game state. The two can differ: "Employers_NEW" and "Employers" share the view
// "Employers".
constexpr auto kGameScenes = std::to_array<GameScene>({
    {"Message", "Message", fill_inbox},
    {"Games", "My_games", fill_projects},
    {"Games_List", "My_games_published", fill_published_games},
    {"Brand2", "Brand", fill_brands},
    {"License", "License", fill_licenses},
    {"Teams", "Teams", fill_teams},
    {"Employers_NEW", "Employers", fill_hiring},
    {"Employers", "Employers", fill_direct_hiring},
    {"wallstreet", "wallstreet", fill_market},
});

}  // namespace

void define_company_scenes(engine::SceneLoader& scenes, CompanyGame& game) {
  scenes.define("Start", [&game](engine::Scene& scene) { build_start(scene, game); });
  for (const GameScene& each : kGameScenes) {
    // The loader calls this after the loop has ended, so `each` must refer to the table itself,
    // which has static storage. Iterating by value would leave the callback with a dangling
    // reference.
    scenes.define(each.name, [&game, &each](engine::Scene& scene) {
      // Written before a controller is built, so one that reads the view in its constructor gets
      // the new scene's value.
      game.state.t_view = game.state.t_view_temp = each.view;
      const Parts parts = add_frame(scene, game, each.name);
      each.fill(parts);
      // Runs after the scene's own screens are in place, which puts the shared pop-ups behind them
      // in the order of creation.
      add_shared_popups(parts);
    });
  }
}

}  // namespace app
