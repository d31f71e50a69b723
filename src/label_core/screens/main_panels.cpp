/*
 * Sorts the main screen's shared panels into their tabs and switches the marks that tell which tab
 * is active. The constructor sets the nesting; after that the methods change only colour and
 * visibility. Views are named by text and compared exactly, so a name that matches no case changes
 * nothing.
 */
#include "label_core/screens/main_panels.h"

#include <initializer_list>

namespace label {
namespace {

void nest(engine::Panel& parent, std::initializer_list<engine::Panel*> children) {
  for (engine::Panel* child : children) child->place_in(parent);
}

}  // namespace

// Members are built before this body runs, so each panel already exists, owned by the group
// itself, when it is moved into its tab. Two of the children are parents in turn: the artists'
// panel holds both markets, and the ZESTAWIENIE view holds marketing and genre sales.
MainPanels::MainPanels(engine::Group* owner) : Group(owner, "panels") {
  nest(MenuRight_Wytwornia, {&overview, &goal_card});
  nest(MenuRight_Studio, {&MenuRight_AudioStudio, &MenuRight_MovieStudio, &MenuRight_ManagmentStudio});
  nest(MenuRight_Artysci, {&MenuRight_Artysci_PANEL, &signed_artists});
  nest(MenuRight_Artysci_PANEL, {&panelartistb, &panelartistprodb});
  nest(MenuRight_Sprzedaz, {&MenuRight_Sprzedaz_Realizacja_Plyt, &MenuRight_Sprzedaz_ZESTAWIENIE,
                            &MenuRight_Sprzedaz_WydanePlyty, &panel_mojevideo});
  nest(MenuRight_Sprzedaz_ZESTAWIENIE, {&marketing, &genre_sales});
}

void MainPanels::color_active_tab(const std::string& t_view, bool golden_time) {
  const engine::Color color = golden_time ? engine::kYellow : engine::kRed;
  if (t_view == "Label") Button_Wytwornia.set_color(color);
  if (t_view == "STUDIO1") Button_Studio.set_color(color);
  if (t_view == "ARTYSCI") Button_Artist.set_color(color);
  if (t_view == "SPRZEDAZ") Button_Sprzedaz.set_color(color);
}

void MainPanels::show_golden_backdrop(bool golden_time) {
  GoldenTimeBackground.set_shown(golden_time);
  ParticleMenuGoldenTime.set_shown(golden_time);
  ParticleMenu.set_shown(!golden_time);
}

void MainPanels::restore_shine(const std::string& t_view) {
  if (t_view == "Label") ShineLabel.show();
  if (t_view == "STUDIO1") ShineStudio.show();
  if (t_view == "ARTYSCI") ShineArtist.show();
  // The sales highlight covers three views besides the tab's first: "Blibord" shows ShineSale
  // here, while color_active_tab ignores it.
  if (t_view == "SPRZEDAZ" || t_view == "Blibord" || t_view == "WydanePlyty" || t_view == "WydaneVideo") {
    ShineSale.show();
  }
}

void MainPanels::hide_shines() {
  for (Panel* shine : {&ShineLabel, &ShineStudio, &ShineArtist, &ShineSale}) shine->hide();
}

}  // namespace label
