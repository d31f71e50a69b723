/*
 * Drives the exit panel and the save step inside it. ExitPanelSave hides the dial, blocks the save
 * button and raises a request for saving rather than loading. The button stays blocked until
 * finish_saving, ExitSavePanel or a new ExitPanelOn allows it again; of these, ExitSavePanel alone
 * does not bring the dial back.
 */
#include "label_main/screens/exit_menu.h"

#include "label_core/rules/score_requests.h"
#include "label_main/screens/radial_colors.h"

namespace label {

ExitMenu::ExitMenu(LabelGame& game, MainPanels& panels) : FadingController("ExitMenu"), game_(game), panels_(panels) {
  bind("ExitPanelOFF", [this] { panels_.ExitPanel.hide(); });
  bind("ExitPanelSave", &ExitMenu::ExitPanelSave);
  bind("ExitPanelExitNewGame", [this] { panels_.upload_score(); });
  bind("open_paged_help", [this] { panels_.open_paged_help(); });
  bind("ExitToMainMenu", [this] { load_scene("Menu"); });
}

void ExitMenu::ExitPanelOn() {
  const Wytwornia& label = game_.label();
  RadialMenu.show();
  RadialColors(RadialSave, label.level);
  fade_in(panels_.ExitPanel, 0.3);
  allow_saving(true);
  LogoMenu.set("Loga/", label.logo);
  score.set("SCORE: " + game_.numbers.money_conversion(label.total_score(), common::kShortAAbove1M));
  write_rank(rank_line(game_));
}

void ExitMenu::ExitPanelSave() {
  RadialMenu.hide();
  allow_saving(false);
  fade_in(panels_.savepanel, 1.9);
  Save();
}

void ExitMenu::Save() {
  game_.requests.SaveLoadSystem = {.create = true, .load = false};
  // Set along with the request, without waiting for its outcome.
  game_.preferences().set("LastGame", 1);
}

void ExitMenu::ExitSavePanel() {
  panels_.savepanel.hide();
  allow_saving(true);
}

void ExitMenu::finish_saving() {
  RadialMenu.show();
  ExitSavePanel();
}

void ExitMenu::allow_saving(bool allowed) {
  zapisz_strzalka_button.set_shown(allowed);
  zapisz.set_interactable(allowed);
}

}  // namespace label
