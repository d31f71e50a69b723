/*
 * Switches between the four tabs and the views inside them. A tab handler first returns the shared
 * panels to a neutral state, then colours its button, fades in its body and records the view in
 * state.t_view, which other methods read to find out where the player is. Gated views ask for a
 * refusal before changing anything, so a refused press leaves the screen as it was. Lists that
 * other controllers build are requested through flags.
 */
#include "label_core/rules/releases.h"
#include "label_main/rules/catalogue.h"
#include "label_main/screens/main_screen.h"
#include "label_main/screens/movie_studio.h"
#include "label_main/screens/production_view.h"
#include "label_main/screens/signed_artist_list.h"

namespace label {
namespace {

constexpr engine::Color kInactiveTab{0, 0, 0, 155};
constexpr engine::Color kInactiveStudio{0, 0, 0, 140};
constexpr engine::Color kInactiveManagement{77, 77, 77, 140};
constexpr engine::Color kChosenView{255, 0, 0, 200};
constexpr engine::Color kProducersBacking{1, 1, 1, 75};

}  // namespace

// Puts the four tabs and their bodies into the same inactive state. The caller must then colour
// one tab and show one body, or the screen stays empty.
void QV_MenuController::leave_tabs(engine::Color inactive) {
  for (auto* tab : {&panels.Button_Wytwornia, &panels.Button_Studio, &panels.Button_Artist, &panels.Button_Sprzedaz}) {
    tab->set_color(inactive);
  }
  for (auto* body :
       {&panels.MenuRight_Wytwornia, &panels.MenuRight_Studio, &panels.MenuRight_Artysci, &panels.MenuRight_Sprzedaz}) {
    body->hide();
  }
}

// The full reset before a tab opens. It also removes the signed artists' list with its selection,
// and puts the performers' panel back in place of the producers'. It has to run before activate
// and open, since it would undo both.
void QV_MenuController::All_Button_Black() {
  game_.requests.SprzedazController.destroy = true;
  panels.MenuRight_Sprzedaz_WydanePlyty.hide();
  leave_tabs(kInactiveTab);
  wylacz_instiate();
  panels.panelartistb.show();
  panels.panelartistprodb.hide();
  MenuLEFT_Sprzedaz_MojeVideo.set_color(kInactiveTab);
}

void QV_MenuController::activate(engine::Button& tab) {
  // During golden time the active tab is yellow instead of red.
  tab.set_color(game_.label().GoldenTime ? engine::kYellow : engine::kRed);
}

void QV_MenuController::shine_only(engine::Panel& shine) {
  // Hiding comes first, so that the shine passed in is the one left visible.
  panels.hide_shines();
  shine.show();
}

void QV_MenuController::show_animations(bool shown) {
  panels.DynamicGoalsAnim.set_shown(shown);
  panels.DolAnim.set_shown(shown);
}

void QV_MenuController::label() {
  show_animations(true);
  shine_only(panels.ShineLabel);
  All_Button_Black();
  activate(panels.Button_Wytwornia);
  open(panels.MenuRight_Wytwornia);
  game_.state.t_view = "Label";
}

void QV_MenuController::show_studio_view(engine::Panel& view) {
  for (auto* each : {&panels.MenuRight_AudioStudio, &panels.MenuRight_MovieStudio, &panels.MenuRight_ManagmentStudio}) {
    // Views are compared by address, so the argument must be one of these three panels; with
    // another one, all three would be hidden.
    each->set_shown(each == &view);
  }
  open(panels.MenuRight_Studio);
}

void QV_MenuController::studio() {
  shine_only(panels.ShineStudio);
  All_Button_Black();
  studio_background.set("Backgrounds/1");
  activate(panels.Button_Studio);
  game_.state.t_view = "STUDIO1";
  Button_Studio1.set_color(engine::Color{255, 0, 0, 230});
  Button_Studio2.set_color(kInactiveStudio);
  Button_Studio3.set_color(kInactiveManagement);
  show_studio_view(panels.MenuRight_AudioStudio);
}

void QV_MenuController::STUDIO2_BUTTON_SELECT() {
  // The gate comes before the first change, so a refusal keeps the current view, its colours and
  // t_view.
  if (refuse(movie_studio_refusal(game_.state))) return;
  game_.requests.SprzedazController.destroy = true;
  game_.state.t_view = "STUDIO2";
  Button_Studio1.set_color(kInactiveStudio);
  Button_Studio2.set_color(kChosenView);
  Button_Studio3.set_color(kInactiveManagement);
  show_studio_view(panels.MenuRight_MovieStudio);
  movie_studio_->draw();
}

void QV_MenuController::STUDIO3_BUTTON_SELECT() {
  if (refuse(management_refusal(game_.state))) return;
  game_.state.t_view = "STUDIO3";
  Button_Studio1.set_color(kInactiveStudio);
  Button_Studio2.set_color(kInactiveStudio);
  Button_Studio3.set_color(engine::Color{255, 0, 0, 140});
  studio_background.set("Backgrounds/3");
  show_studio_view(panels.MenuRight_ManagmentStudio);
  // The management view's contents are refreshed by whoever takes this flag, not here.
  game_.requests.StudioController.ManagmentRefresh = true;
}

void QV_MenuController::mark_artists_view(engine::Button& chosen) {
  for (auto* each : {&MenuLEFT_Artysci_Artysci, &MenuLEFT_Artysci_producenci, &MenuLEFT_Artysci_PodpisaniArtysci}) {
    each->set_color(each == &chosen ? engine::kRed : engine::kBlack);
  }
  open(panels.MenuRight_Artysci);
}

void QV_MenuController::artysci() {
  show_animations(true);
  shine_only(panels.ShineArtist);
  All_Button_Black();
  // Artysci_Podpisani hides this panel, so coming back from the signed artists has to show it
  // again.
  panels.MenuRight_Artysci_PANEL.show();
  activate(panels.Button_Artist);
  mark_artists_view(MenuLEFT_Artysci_Artysci);
  game_.state.t_view = "ARTYSCI";
  ArtistImage.set("Artysci/10754");
}

void QV_MenuController::Artysci_Producenci() {
  // This view is reached without All_Button_Black, so it has to remove the signed artists' list
  // itself.
  wylacz_instiate();
  panels.MenuRight_Artysci_PANEL.show();
  mark_artists_view(MenuLEFT_Artysci_producenci);
  game_.state.t_view = "PRODUCENCI";
  MenuLEFT_Artysci_producenci_tlo.set_color(kProducersBacking);
  panels.panelartistb.hide();
  panels.panelartistprodb.show();
  ArtistImage.set("technology/music-studio-clipart");
}

void QV_MenuController::Artysci_Podpisani() {
  // A repeated press returns here and leaves the list and its selection untouched.
  if (game_.state.t_view == "PODPISANI") return;
  panels.MenuRight_Artysci_PANEL.hide();
  mark_artists_view(MenuLEFT_Artysci_PodpisaniArtysci);
  game_.state.t_view = "PODPISANI";
  MenuLEFT_Artysci_producenci_tlo.set_color(kProducersBacking);
  MY_ARTIST();
  panels.panelartistb.hide();
  panels.panelartistprodb.hide();
}

void QV_MenuController::MY_ARTIST() {
  // The selection is made before the list is created from the game.
  select_MYartist(game_.state);
  instiate_Artysci();
}

void QV_MenuController::instiate_Artysci() { instiateA.create(*this, panels.signed_artists, game_); }

// List and selection go together. start gets here through label before a list has been created, so
// destroy has to accept an empty copy.
void QV_MenuController::wylacz_instiate() {
  instiateA.destroy();
  selected_clear(game_.state);
}

void QV_MenuController::show_sales_view(engine::Panel& view, engine::Button& button, engine::Color color) {
  // Shows one of the four sales views and hides the other three, again by address.
  for (auto* each : {&panels.MenuRight_Sprzedaz_Realizacja_Plyt, &panels.MenuRight_Sprzedaz_ZESTAWIENIE,
                     &panels.MenuRight_Sprzedaz_WydanePlyty, &panels.panel_mojevideo}) {
    each->set_shown(each == &view);
  }
  // The video button is not in this loop, so callers colour it themselves: All_Button_Black dims
  // it, wydane_plyty blackens it, and wydane_video passes it in as the chosen one.
  for (auto* each : {&MenuLEFT_Sprzedaz_WydajPlyte, &MenuLEFT_Sprzedaz_Zestawienia, &MenuLEFT_Sprzedaz_MojePlyty}) {
    each->set_color(engine::kBlack);
  }
  // Set after the loop, which would otherwise paint the chosen button black.
  button.set_color(color);
  activate(panels.Button_Sprzedaz);
  panels.MenuRight_Sprzedaz.show();
}

void QV_MenuController::sprzedaz() {
  if (refuse(marketing_view_refusal(game_.state))) return;
  // In the base campaign the animations stay as the previous view left them.
  if (game_.state.decade != kBaseCampaign) show_animations(true);
  game_.state.t_view = "Blibord";
  All_Button_Black();
  show_sales_view(panels.MenuRight_Sprzedaz_ZESTAWIENIE, MenuLEFT_Sprzedaz_Zestawienia, kChosenView);
  open(panels.MenuRight_Sprzedaz);
}

void QV_MenuController::sprzedaz_realizacja_plyt() {
  show_animations(true);
  shine_only(panels.ShineSale);
  game_.state.t_view = "SPRZEDAZ";
  All_Button_Black();
  show_sales_view(panels.MenuRight_Sprzedaz_Realizacja_Plyt, MenuLEFT_Sprzedaz_WydajPlyte, kChosenView);
  open(panels.MenuRight_Sprzedaz);
  // Production is redrawn on entry, so the view does not wait for a refresh request.
  plyty_w_produkcji();
}

void QV_MenuController::wydane_plyty() {
  show_animations(false);
  // The albums are put in order before create_mojeplyty asks for their list.
  order_albums_newest_first(game_.state);
  // Calling leave_tabs directly, not All_Button_Black, avoids raising SprzedazController.destroy
  // together with the create flag below.
  leave_tabs(engine::kBlack);
  wylacz_instiate();
  game_.state.t_view = "WydanePlyty";
  show_sales_view(panels.MenuRight_Sprzedaz_WydanePlyty, MenuLEFT_Sprzedaz_MojePlyty, engine::kRed);
  MenuLEFT_Sprzedaz_MojeVideo.set_color(engine::kBlack);
  game_.requests.SprzedazController.create_mojeplyty = true;
}

void QV_MenuController::wydane_video() {
  if (refuse(released_videos_refusal(game_.state))) return;
  game_.state.t_view = "WydaneVideo";
  // The videos get their numbers before create_mojevideo asks for their list.
  number_videos(game_.label());
  leave_tabs(engine::kBlack);
  show_sales_view(panels.panel_mojevideo, MenuLEFT_Sprzedaz_MojeVideo, engine::kRed);
  open(panels.MenuRight_Sprzedaz);
  game_.requests.SprzedazController.create_mojevideo = true;
}

}  // namespace label
