/*
 * Leads the player from the start menu into a new or a saved game. A new game goes through
 * campaign, wizard, a loading screen, the CEO page and a second loading screen, at whose middle
 * the world is requested; a saved game goes through a short loading screen to the slots. The
 * loading screens are timed by ticks, not by work done, and each runs its next step from a
 * callback at a given percent. Messages from elsewhere arrive through the InfoPanel request, which
 * update shows in the help panel.
 */
#include "label_core/screens/start_menu.h"

#include <utility>

#include "label_core/rules/saves.h"
#include "label_core/screens/skill_help.h"

namespace label {
namespace {

constexpr double kFadeInSeconds = 1.5;
// One percent is gained each tick, so 99 percent takes about 3.4 seconds (99 x 0.034) and 51
// percent about 1.7, plus the starting delay.
constexpr double kTickSeconds = 0.034;
constexpr int kLastPercent = 99;
constexpr int kQuotes = 468;

}  // namespace

QV_MENU::QV_MENU(LabelGame& game) : FadingController("StartMenu"), game_(game) {
  bind("PanelOn", &QV_MENU::PanelOn);
  bind("campaings_1", &QV_MENU::campaings_1);
  bind("campaings_2", &QV_MENU::campaings_2);
  bind("campaings_3", &QV_MENU::campaings_3);
  bind("campaings_off", &QV_MENU::campaings_off);
  bind("PanelOFF", &QV_MENU::PanelOFF);
  bind("LoadingScreenMethod", &QV_MENU::LoadingScreenMethod);
  bind("LoadingScreenMethod2", &QV_MENU::LoadingScreenMethod2);
  bind("LoadingScreenMethod3", &QV_MENU::LoadingScreenMethod3);
  bind("face", &QV_MENU::face);
  bind("ExitExit", &QV_MENU::ExitExit);
  bind("Help1", [this] { show_help(kSkillHelp[0]); });
  bind("Help2", [this] { show_help(kSkillHelp[1]); });
  bind("Help3", [this] { show_help(kSkillHelp[2]); });
  bind("HelpExit", &QV_MENU::HelpExit);
  LoadingPercent.set_interactable(false);
}

void QV_MENU::start() {
  // Has to come before prepare_saves, or a message raised there would be wiped too.
  game_.requests.InfoPanel = {};  // what the last game still had to say
  Load.set_interactable(prepare_saves(game_));
  if (const auto trouble = game_.preferences().take_trouble()) {
    const std::string told = preferences_trouble(*trouble);
    auto& message = game_.requests.InfoPanel;
    // A message still waiting is kept and the new one added after a blank line, since the request
    // holds only one text.
    message.text = message.create ? message.text + "\n\n" + told : told;
    message.create = true;
  }
  social.set_shown(!game_.services().settings.social_page.empty());
}

void QV_MENU::update() {
  if (std::exchange(game_.requests.InfoPanel.create, false)) show_help(game_.requests.InfoPanel.text);
}

void QV_MENU::face() { game_.services().device.open_link(game_.services().settings.social_page); }

void QV_MENU::show_help(const std::string& text) {
  HelpText.set(text);
  HelpPanel.show();
}

void QV_MENU::PanelOn() {
  Particle_1.hide();
  PersonalDetails.reset();
  Panel.reset();
  offer_campaign(Select1, "C4");
  offer_campaign(Select2, "C5");
  fade_in(Campaigns, kFadeInSeconds);
}

void QV_MENU::offer_campaign(engine::Button& button, const std::string& unlock_key) {
  // The presence of the key is what unlocks a campaign; its value is not read.
  const bool unlocked = game_.preferences().has(unlock_key);
  button.set_caption(unlocked ? "SELECT" : "LOCKED");
  button.set_interactable(unlocked);
}

void QV_MENU::campaings_1() {
  FadeOutMethodCampaigns();
  open_wizard(kBaseCampaign);
}

void QV_MENU::campaings_2() {
  Campaigns.hide();
  open_wizard(kCampaign2000s);
}

void QV_MENU::campaings_3() {
  Campaigns.hide();
  open_wizard(kCampaign1990s);
}

void QV_MENU::open_wizard(Campaign campaign) {
  // Kept until choices() puts it into the settings as the decade.
  campaign_ = campaign;
  Panel.show();
}

void QV_MENU::campaings_off() {
  Campaigns.hide();
  PanelOFF();
}

void QV_MENU::PanelOFF() {
  Particle_1.show();
  Panel.hide();
  PersonalDetails.hide();
}

void QV_MENU::LoadingScreenMethod() {
  // The step waits for the last percent, then takes the loading screen down itself before the CEO
  // page opens.
  start_loading(0.095, kLastPercent, [this] {
    stop_loading();
    Panel.hide();
    PersonalDetails.open(choices());
  });
}

void QV_MENU::LoadingScreenMethod2() {
  // Checked before loading starts, so the player stays on the CEO page and can spend the rest.
  if (PersonalDetails.has_points_left()) {
    show_help("Use all points \n(Marketing, Negotiations, Production)");
    return;
  }
  // Nothing here stops the loading: the dial runs on from 51 to 99 and the screen stays up while
  // the world is created. If that fails, abandon_start takes it down.
  start_loading(0.025, 51, [this] {
    START(game_, choices());
    game_.state.CreateGame = true;
  });
}

void QV_MENU::abandon_start(const std::string& reason) {
  // The loading screen goes first, since start_loading refuses to begin while it is shown and a
  // new attempt would do nothing.
  stop_loading();
  PanelOFF();
  show_help("The game could not be created.\n" + reason);
}

void QV_MENU::LoadingScreenMethod3() {
  start_loading(0.095, 2, [this] {
    WCZYTAJ();
    stop_loading();
  });
}

void QV_MENU::WCZYTAJ() {
  // Both flags are needed: `create` makes the slot panel fill itself, and `load` makes a tap load
  // rather than save.
  game_.requests.SaveLoadSystem = {.create = true, .load = true};
  fade_in(LoadObject, kFadeInSeconds);
}

void QV_MENU::start_loading(double delay, int percent, std::function<void()> reached) {
  // A second tap during loading is ignored; otherwise two repeats would drive one dial and it
  // could run `reached` twice.
  if (LoadingScreen.shown()) return;
  LoadingScreen.show();
  LoadingPercent.set(0);
  show_quote();
  repeat(delay, kTickSeconds, [this, percent, reached = std::move(reached)] {
    LoadingPercent.add(1);
    // The dial starts at 0 and gains 1 before this test, so `percent` must lie between 1 and 99: 0
    // is never seen, and the repeat ends at 99. At 99 itself, `reached` still runs before the
    // repeat is cancelled.
    if (LoadingPercent.rounded() == percent) reached();
    if (LoadingPercent.rounded() == kLastPercent) cancel_repeats();
  });
}

void QV_MENU::stop_loading() {
  cancel_repeats();
  LoadingScreen.hide();
}

void QV_MENU::show_quote() {
  try {
    LoadingText.set(game_.texts().line("cytaty", game_.random().below(0, kQuotes)));
  } catch (const engine::ResourceError& error) {
    game_.services().device.log(error.what());  // loading goes on without a new quote
  }
}

NewGameSettings QV_MENU::choices() const {
  // The wizard is already hidden when the second loading screen asks for this, so its pages must
  // keep their values while out of sight.
  NewGameSettings settings{.decade = campaign_};
  Panel.write_choices(settings);
  PersonalDetails.write_choices(settings);
  return settings;
}

}  // namespace label
