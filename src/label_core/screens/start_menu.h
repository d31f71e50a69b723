#pragma once

#include <functional>
#include <string>

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/ceo_page.h"
#include "label_core/screens/data_reset.h"
#include "label_core/screens/wizard.h"

namespace label {

// The start menu, and the way from it into a new or a saved game.
class QV_MENU final : public common::FadingController {
  LabelGame& game_;  // first, since the pages below take it

 public:
  explicit QV_MENU(LabelGame& game);

  // A new game: campaign, wizard, first loading screen, CEO page, second loading screen.
  void PanelOn();
  void campaings_1();
  void campaings_2();
  void campaings_3();
  void campaings_off();
  void FadeOutMethodCampaigns() { fade_out(Campaigns, 1.0); }
  void PanelOFF();
  void LoadingScreenMethod();
  void LoadingScreenMethod2();
  // The world could not be created; the player stays in the menu.
  void abandon_start(const std::string& reason);

  // A saved game.
  void LoadingScreenMethod3();
  void SaveExit() { fade_out(LoadObject, 1.1); }

  void face();  // opens the social page
  void ExitExit() { game_.services().device.quit(); }
  void HelpExit() { HelpPanel.hide(); }

  engine::Particles Particle_1{this, "Particle_1"};
  engine::Button Load{this, "Load"};
  engine::Button social{this, "social"};
  CleanDataAction options{this, "options", game_, [this] { Load.set_interactable(false); }};

  engine::Panel Campaigns{this, "Campaigns", engine::kHidden};
  engine::Button Select1{this, "Select1"};
  engine::Button Select2{this, "Select2"};
  NewGameWizard Panel{this, "Panel"};
  CeoPage PersonalDetails{this, "PersonalDetails"};

  engine::Panel LoadingScreen{this, "LoadingScreen", engine::kHidden};
  engine::Dial LoadingPercent{this, "LoadingPercent", {0, 100, true}, engine::Dial::TextFormat::kPercent};
  engine::Text LoadingText{this, "LoadingText"};
  engine::Panel LoadObject{this, "LoadObject", engine::kHidden};  // hosts the save slots

  // Also stands in for the message box, which this scene lacks.
  engine::Panel HelpPanel{this, "HelpPanel", engine::kHidden};
  engine::Text HelpText{this, "HelpText"};

 private:
  void start() override;
  void update() override;

  void show_help(const std::string& text);
  void offer_campaign(engine::Button& button, const std::string& unlock_key);
  void open_wizard(Campaign campaign);
  // Shows the loading screen; its dial gains one percent a tick, and `reached` runs once, at `percent`.
  void start_loading(double delay, int percent, std::function<void()> reached);
  void stop_loading();
  void show_quote();
  void WCZYTAJ();
  [[nodiscard]] NewGameSettings choices() const;

  Campaign campaign_ = kBaseCampaign;
};

}  // namespace label
