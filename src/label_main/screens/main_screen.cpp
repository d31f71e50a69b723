/*
 * Runs the main screen as a hub between the game state, the request flags and the panels. The
 * constructor binds the controls and fills the menu's callbacks; start then creates the views
 * those callbacks use and opens the label tab. In every frame update turns raised flags into panel
 * changes, rewrites the status bar and checks for golden time. Opening a panel usually means
 * passing a gate, raising a flag for the code that fills it, and fading it in.
 */
#include "label_main/screens/main_screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "label_main/rules/catalogue.h"
#include "label_main/rules/golden_time.h"
#include "label_main/screens/event_banner.h"
#include "label_main/screens/exit_menu.h"
#include "label_main/screens/golden_time_popups.h"
#include "label_main/screens/help_popup.h"
#include "label_main/screens/movie_studio.h"
#include "label_main/screens/production_view.h"
#include "label_main/screens/video_production_info.h"

namespace label {
namespace {

struct CampaignBadge {
  engine::Color tint;
  std::string_view text;
};

// Indexed by state.decade: decade 1 gives a black tint and "2000s".
constexpr std::array<CampaignBadge, kCampaignCount> kCampaignBadges{
    {{{217, 197, 91}, "2020 - "}, {engine::kBlack, "2000s"}, {{255, 225, 0}, "1990s"}}};

// Reads and lowers the flag in one step, so a request raised once is served once.
bool take(bool& flag) { return std::exchange(flag, false); }

std::string cash_line(const common::Numbers& numbers, Money cash) {
  // 400,000 takes this branch, with the sign in front; 399,999 and negative amounts take the one
  // below, with the sign behind.
  if (cash > 399'999) return "$" + numbers.FormatNumber(cash, common::ShortForm::kC);
  return numbers.money_conversion(cash, common::kSignedShortC) + " $";
}

}  // namespace

QV_MenuController::QV_MenuController(LabelGame& game) : FadingController("MainScreen"), game_(game) {
  bind_controls();
  offer_actions();
  panels.side_panel.on_open = [this] { game_.requests.CeoManager.ScoreRenew = true; };
}

void QV_MenuController::bind_controls() {
  bind("label", &QV_MenuController::label);
  bind("studio", &QV_MenuController::studio);
  bind("STUDIO2_BUTTON_SELECT", &QV_MenuController::STUDIO2_BUTTON_SELECT);
  bind("STUDIO3_BUTTON_SELECT", &QV_MenuController::STUDIO3_BUTTON_SELECT);
  bind("artysci", &QV_MenuController::artysci);
  bind("Artysci_Producenci", &QV_MenuController::Artysci_Producenci);
  bind("Artysci_Podpisani", &QV_MenuController::Artysci_Podpisani);
  bind("sprzedaz", &QV_MenuController::sprzedaz);
  bind("sprzedaz_realizacja_plyt", &QV_MenuController::sprzedaz_realizacja_plyt);
  bind("wydane_plyty", &QV_MenuController::wydane_plyty);
  bind("wydane_video", &QV_MenuController::wydane_video);
  bind("ShowBoxOffice", &QV_MenuController::ShowBoxOffice);
  bind("ShowGoldenTimeInfo", [this] { golden_time_->ShowGoldenTimeInfo(); });
  bind("ExitPanelOn", [this] { exit_->ExitPanelOn(); });
  bind("Help4", [this] { help_->Help(4); });
  bind("Help5", [this] { help_->Help(5); });
  bind("open_side_panel", [this] { panels.side_panel.open(); });
  bind("close_side_panel", [this] { panels.side_panel.close(); });
  bind("open_achievements", [this] { panels.open_achievements(); });
  bind("open_auctions", [this] { panels.open_auctions(); });
  bind("open_acoustics", [this] { panels.open_acoustics(); });
}

// Lends this screen's actions to other panels, which call them through panels.menu and need not
// know this class. Those that go through a spawned view, such as Help or VideoProdShow, may be
// called only after start, because the view pointers are null before it.
void QV_MenuController::offer_actions() {
  auto& menu = panels.menu;
  menu.InfoPlytaOFF = [this] { InfoPlytaOFF(); };
  menu.Director = [this] { Director(); };
  menu.SelectDirectorOFF = [this] { fade_out(panels.DirectorSelect, kFadeSeconds); };
  menu.CreateTour = [this] { CreateTour(); };
  menu.TourCheck = [this] { TourCheck(); };
  menu.VideoProdShow = [this] { video_info_->VideoProdShow(); };
  menu.personalup = [this] { open(panels.PersonalUP); };
  menu.personalupEXIT = [this] { fade_out(panels.PersonalUP, 0.4); };
  menu.ExitBoxOffice = [this] { ExitBoxOffice(); };
  menu.ExitSavePanel = [this] { exit_->ExitSavePanel(); };
  menu.write_rank = [this](const std::string& line) { exit_->write_rank(line); };
  menu.PanelOFF_Artist = [this] { PanelOFF_Artist(); };
  menu.new_contract = [this] { new_contract(); };
  menu.set_typeStar = [this] { movie_studio_->set_typeStar(); };
  menu.Help = [this](int topic) { help_->Help(topic); };
  menu.ShowGoalCompleted = [this] { show_banner("flag", "GOAL COMPLETED!", "Your reward is waiting"); };
  menu.ShowGoldenTimePlus = [this] { show_banner("auto_awesome", "+25 GOLDEN POINTS", "Your video has won"); };
  menu.ShowGoldenTimePlus2 = [this] { show_banner("auto_awesome", "+15 GOLDEN POINTS", "Your video was nominated"); };
}

void QV_MenuController::start() {
  game_.services().device.log(fmt::format("Decade:{}", game_.state.decade));
  // The views must exist before TourSetLabels is called through production_ below.
  spawn_views();
  label();
  set_campaign_badge();
  AvatarCeo.set("Avatar/", game_.label().CeoAvatar);
  // The tour labels are written directly on the next line, so a flag left raised would only make
  // the first update repeat it.
  game_.requests.QV_MenuController.TourSet = false;
  production_->TourSetLabels();
  panels.show_golden_backdrop(game_.label().GoldenTime);
  write_status();
}

void QV_MenuController::spawn_views() {
  movie_studio_ = spawn<MovieStudio>(panels.MenuRight_MovieStudio, game_, panels);
  production_ = spawn<ProductionView>(panels.MenuRight_Sprzedaz_Realizacja_Plyt, game_, panels);
  video_info_ = spawn<VideoProductionInfo>(panels.popups, game_);
  golden_time_ = spawn<GoldenTimePopups>(panels.popups, game_);
  help_ = spawn<HelpPopup>(panels.popups, game_);
  exit_ = spawn<ExitMenu>(panels.ExitPanel, game_, panels);
}

void QV_MenuController::set_campaign_badge() {
  const int decade = game_.state.decade;
  // A decade outside the table leaves the badge as it was, and keeps the lookups below in range.
  if (decade < 0 || decade >= kCampaignCount) return;
  const CampaignBadge& badge = kCampaignBadges.at(static_cast<std::size_t>(decade));
  DecadePanel[decade].show();
  Decade1Image.set_color(badge.tint);
  Centuary.set(badge.text);
}

void QV_MenuController::update() {
  auto& requests = game_.requests.QV_MenuController;
  serve_panel_requests();
  write_status();
  clamp_label_figures(game_.label());
  if (take(requests.TourSet)) production_->TourSetLabels();
  if (golden_time_due(game_.label())) SetGoldenTime();
  serve_tutorial_requests();
  if (take(requests.AwardWinShowHide)) run(ShowAwardCompleted());
  move_side_panel();
}

// Serves the flags that open or redraw panels. Where another controller fills the panel, this
// shows it and raises that controller's own flag, as PlytaInPruductionCreate does with
// PlytaInProduction.create.
void QV_MenuController::serve_panel_requests() {
  Requests& all = game_.requests;
  auto& requests = all.QV_MenuController;
  const auto redraw_production = [this] {
    plyty_w_produkcji();
    production_->TourSetLabels();
  };

  if (take(requests.PlytaInPruductionCreate)) {
    panels.PlytaInPruduction.show();
    all.PlytaInProduction.create = true;
  }
  if (take(requests.PodpisaniWypelnij)) {
    all.PodpisaniController.write = true;
    panels.Panel_ARTIST_INFO.show();
    game_.services().device.log("PODPISZ");
  }
  if (take(requests.realizacja_refresh)) redraw_production();
  // The album's panel clears this one, once it has filled itself.
  if (all.PlytaFinish.create) InfoPlytaOn();
  // The old list and its selection go first; MY_ARTIST then selects anew and builds a fresh list.
  if (take(requests.podpisani_refresh)) {
    wylacz_instiate();
    MY_ARTIST();
  }
  if (take(requests.refresh)) redraw_production();
  // This goes through the same gate as the button, so it can end in a refusal message instead of
  // the movie studio.
  if (take(requests.refreshstudio)) STUDIO2_BUTTON_SELECT();
  if (take(requests.videopanel)) {
    panels.VideoPanel.show();
    all.VideoFinish.create2 = true;
  }
}

void QV_MenuController::write_status() {
  const Wytwornia& label = game_.label();
  // The sales figure is rounded to a whole number before formatting: 1234.6 is passed on as 1235.
  wytwornia_sprzedanych.set(game_.numbers.money_conversion(std::llrint(label.sprzedanych), common::kShortAAbove1M));
  wytwornia_rep.set(fmt::format("REPUTATION: {}", label.rep));
  cash.set(cash_line(game_.numbers, label.cash));
  // The cap applies to the picture only; the label is const here.
  level_studio_star2.set("star/", std::min(label.level, kTopLabelLevel));
}

void QV_MenuController::serve_tutorial_requests() {
  auto& tutorial = game_.requests.TutoManager;
  if (take(tutorial.GoToStudio)) studio();
  if (take(tutorial.GoToArtist)) artysci();
  if (take(tutorial.GoToSale)) sprzedaz_realizacja_plyt();
  if (take(tutorial.GoToLabel)) label();
}

void QV_MenuController::move_side_panel() {
  auto& tutorial = game_.requests.TutoManager;
  engine::SidePanel& side_panel = panels.side_panel;
  side_panel.slide(frame_time());
  if (take(tutorial.CeoOpen)) side_panel.open();
  // CeoClose is read, not taken: a close asked for while the panel is sliding waits until it
  // stops, and the flag stays raised after this call.
  if (tutorial.CeoClose && !side_panel.is_moving()) side_panel.close();
}

// The production view is redrawn in any case, the two video displays only while a video is in use.
void QV_MenuController::plyty_w_produkcji() {
  production_->plyty_w_produkcji();
  if (!game_.state.video_use) return;
  movie_studio_->draw_progress();
  video_info_->draw_progress();
}

void QV_MenuController::SetGoldenTime() {
  // This comes first because GoldenTimeLeft is read below. It must also leave the label no longer
  // due, or update would come back here in the next frame.
  start_golden_time(game_.label());
  golden_time_->announce();
  panels.show_golden_backdrop(true);
  panels.color_active_tab(game_.state.t_view, true);
  // Appends to the text already there: "May" with 3 left becomes "May     (3)". A second call
  // without a rewrite in between would add a second bracket.
  panels.RoundText.set(fmt::format("{}     ({})", panels.RoundText.get(), game_.label().GoldenTimeLeft));
}

void QV_MenuController::show_banner(std::string_view icon, std::string_view title, std::string_view detail) {
  spawn<EventBanner>(panels.topmost, icon, title, detail);
}

// Runs across frames without blocking update. The waits add up: the score goes after 2.1 seconds,
// the confetti after 9.2.
engine::Routine QV_MenuController::ShowAwardCompleted() {
  co_await engine::seconds(2.1);
  panels.ScorePlus.hide();
  co_await engine::seconds(7.1);
  panels.ParticleConffettiAward.hide();
}

bool QV_MenuController::refuse(Refusal refusal) {
  // The return value lets a caller write the gate as one line and leave before it has changed
  // anything.
  if (refusal) game_.show_message(std::string(*refusal));
  return refusal.has_value();
}

void QV_MenuController::Director() {
  if (refuse(director_refusal(game_.state))) return;
  game_.requests.SelectDirector.create = true;
  open(panels.DirectorSelect);
}

void QV_MenuController::CreateTour() {
  if (refuse(tour_refusal(game_.state))) return;
  game_.requests.NewTour.create = true;
  open(panels.NewTourObj);
}

void QV_MenuController::TourCheck() {
  game_.requests.TourSetInfoPanel.create = true;
  open(panels.TourPanel);
}

void QV_MenuController::ShowBoxOffice() {
  if (!refuse(charts_refusal(game_.state))) {
    panels.BoxOfficeObject.show();
    game_.requests.BoxOfficeController.create = true;
    panels.hide_shines();
    show_animations(false);
    panels.particle.hide();
    // While FirstTimeBoxOffice is still false, opening the charts also raises the tutorial's
    // BoxOfficeExit flag.
    if (!game_.label().FirstTimeBoxOffice) game_.requests.TutorialManager.BoxOfficeExit = true;
  }
  // This check runs whether or not the first one refused, so one press can bring two messages. If
  // it refuses, the charts panel is hidden again.
  if (refuse(broken_world_refusal(game_.state))) panels.BoxOfficeObject.hide();
}

void QV_MenuController::ExitBoxOffice() {
  panels.BoxOfficeObject.hide();
  panels.particle.show();
  show_animations(true);
  // Opening the charts does not change t_view, so it still names the view underneath and tells
  // which shine to bring back.
  panels.restore_shine(game_.state.t_view);
}

void QV_MenuController::InfoPlytaOFF() {
  panels.Panel_INFOPLYTA.hide();
  fade_out(panels.Panel_INFOPLYTA, 0.4);
}

void QV_MenuController::PanelOFF_Artist() {
  panels.panelartistb.hide();
  panels.panelartistprodb.hide();
  panels.Panel_ARTIST_INFO.hide();
}

// exit_ is created in start, so this must not be called earlier.
void QV_MenuController::finish_saving() { exit_->finish_saving(); }

void QV_MenuController::new_contract() {
  game_.requests.PodpisaniController.write = true;
  // The write flag is raised directly above. Lowering this one keeps serve_panel_requests from
  // raising it again and showing Panel_ARTIST_INFO.
  game_.requests.QV_MenuController.PodpisaniWypelnij = false;
}

}  // namespace label
