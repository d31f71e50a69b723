#pragma once

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "albums/screens/album_decision.h"
#include "albums/screens/album_release.h"
#include "app/program.h"
#include "artists/screens/video_reveal.h"
#include "company_core/company_game.h"
#include "company_core/screens/navigation_bar.h"
#include "company_staff/screens/management.h"
#include "label_main/screens/month_driver.h"

// A loaded game played on through its real screens, without a window: as a layout would, the hand presses handlers
// of the controllers that show and asks every list that opens for the cells of its first rows. Between months it
// goes back to the game's home scene, as a load does, which closes whatever is open.
namespace fuzz {

// Months of the label game, or rounds of the company game, played on from each slot that loads.
inline constexpr int kMonthsPlayed = 3;

class Hand {
 public:
  explicit Hand(app::Program& program) : program_(program) {}

  void enter(const char* scene) {
    program_.scenes.load(scene);
    tapped_.clear();  // its lists are new
    wait(kGlance);
  }

  // Frames of half a second; every due tick runs however long a frame is.
  void wait(double seconds) {
    for (double waited = 0; waited < seconds; waited += kFrame) {
      program_.scenes.frame(kFrame);
      fill_lists();
    }
  }

  // A handler of a controller that shows; false when none has that name.
  bool press(std::string_view name, int argument = 0) {
    engine::Handler* found = nullptr;
    for_each_shown([&](engine::Widget& widget) {
      if (found == nullptr && widget.widget_name() == name) found = dynamic_cast<engine::Handler*>(&widget);
    });
    return press(found, argument);
  }

  // The same, of one controller, once its widget `shown` shows, as the control that calls it does.
  template <class Screen>
  bool press_on(std::string_view name, std::string_view shown) {
    Screen* screen = program_.scenes.scene().find<Screen>();
    if (screen == nullptr || !screen->visible()) return false;
    engine::Handler* handler = nullptr;
    bool in_sight = false;
    for (engine::Widget* member : screen->members()) {
      if (member->widget_name() == name) handler = dynamic_cast<engine::Handler*>(member);
      if (member->widget_name() == shown) in_sight = member->shown();
    }
    return in_sight && press(handler, 0);
  }

  // Taps the first row of each list that has opened since, one at a time, since a tap may close any of them;
  // what a row opens may hold lists of its own.
  void tap_first_rows(int most) {
    for (int taps = 0; taps < most; ++taps) {
      engine::ListView* list = nullptr;
      for_each_shown([&](engine::Widget& widget) {
        auto* each = dynamic_cast<engine::ListView*>(&widget);
        if (list == nullptr && each != nullptr && each->is_open() && each->rows() > 0 && !tapped_.contains(key(*each)))
          list = each;
      });
      if (list == nullptr) return;
      tapped_.insert(key(*list));
      engine::ListCell& cell = list->acquire(0);
      const auto tap = std::ranges::find(cell.members(), "tap", &engine::Widget::widget_name);
      if (tap != cell.members().end()) press(dynamic_cast<engine::Handler*>(*tap), 0);  // may free the cell
    }
  }

  // Presses the opener of a panel and taps the first rows of what it opens; the opener is missed when no panel
  // offers it.
  void open(std::string_view opener, int argument = 0) {
    if (press(opener, argument)) {
      tap_first_rows(kRowsPerPanel);
    } else {
      missed_.emplace(opener);
    }
  }

  // Each tab of `tabs` in turn, with every panel that it names, and then the home scene again.
  void open_panels(const char* home, const std::vector<std::vector<std::string_view>>& tabs) {
    for (const auto& tab : tabs) {
      for (const std::string_view opener : tab) open(opener);
      enter(home);
    }
  }

  // The openers that no panel offered, so far.
  const std::set<std::string, std::less<>>& missed() const { return missed_; }

  static constexpr double kGlance = 0.5;
  static constexpr int kRowsPerPanel = 6;

 private:
  static constexpr double kFrame = 0.5;
  static constexpr int kRowsOnScreen = 8;

  bool press(engine::Handler* handler, int argument) {
    if (handler == nullptr) return false;
    (*handler)(argument);
    wait(kGlance);
    return true;
  }

  // A list starts afresh whenever it opens; its widget may be freed and another made in its place.
  static std::pair<const engine::ListView*, int> key(const engine::ListView& list) {
    return {&list, list.widget_state().serial};
  }

  // As a layout asks for the cells of the rows in sight whenever a list opens.
  void fill_lists() {
    std::vector<engine::ListView*> opened;
    for_each_shown([&](engine::Widget& widget) {
      auto* list = dynamic_cast<engine::ListView*>(&widget);
      if (list != nullptr && list->is_open() && list->cells_made() == 0) opened.push_back(list);
    });
    for (engine::ListView* list : opened) {
      for (int row = 0; row < std::min(list->rows(), kRowsOnScreen); ++row) list->acquire(row);
    }
  }

  // Every widget of the controllers that show, and of the groups and panels in them that show.
  void for_each_shown(const std::function<void(engine::Widget&)>& visit) {
    visit_guests(program_.scenes.scene().root(), visit);
  }
  static void visit_guests(const engine::Panel& panel, const std::function<void(engine::Widget&)>& visit) {
    for (engine::Controller* guest : panel.guests()) {
      if (!guest->destroyed() && guest->shown()) visit_members(*guest, visit);
    }
  }
  static void visit_members(const engine::Group& group, const std::function<void(engine::Widget&)>& visit) {
    for (engine::Widget* member : group.members()) {
      if (!member->shown()) continue;
      visit(*member);
      if (const auto* inner = dynamic_cast<const engine::Group*>(member)) visit_members(*inner, visit);
      if (const auto* panel = dynamic_cast<const engine::Panel*>(member)) visit_guests(*panel, visit);
    }
  }

  app::Program& program_;
  std::set<std::pair<const engine::ListView*, int>> tapped_;
  std::set<std::string, std::less<>> missed_;
};

// The label's tabs, with the panels that each leads to, and the controls of the bottom bar and the CEO's side panel.
inline const std::vector<std::vector<std::string_view>> kLabelTabs{
    {"label", "open_bank", "open_worldwide", "open_year_summary", "ytpanel_on"},
    {"studio", "studio1_open", "show_director", "open_acoustics", "STUDIO2_BUTTON_SELECT", "STUDIO3_BUTTON_SELECT"},
    {"artysci", "Artysci_Producenci", "Artysci_Podpisani"},
    {"sprzedaz_realizacja_plyt", "open_album", "open_album_wizard", "open_video_wizard", "CreateTour", "sprzedaz",
     "open_streaming", "ShowNewSocialMedia", "NewCampaignOpen", "wydane_plyty", "wydane_video", "ShowBoxOffice"},
    {"open_side_panel", "personalup", "open_achievements", "open_auctions", "ButtonClick", "ExitPanelOn"},
};

// Ends the month as the player does, through the release of a finished album and the reveal of a video, which wait
// for their panels to close. False when it does not end.
inline bool play_label_month(app::Program& program, Hand& hand) {
  constexpr int kMostWaits = 40;
  auto* month = program.scenes.scene().find<label::QV_NewRoundontroller>();
  if (month == nullptr) return false;
  const int before = program.label.state.tura;
  month->NewRoundAction();
  for (int waits = 0; waits < kMostWaits; ++waits) {
    hand.wait(Hand::kGlance);
    if (month->between_months() && program.label.state.tura != before) return true;
    // The album's decision, the release once its count has ended, and the video once its reveal has.
    hand.press_on<label::PlytaTracklist>("PUBLISH", "PUBLISH");
    hand.press_on<label::PlytaFinishCompilation>("Panel_PlytaCompilation_OFF", "DOL");
    hand.press_on<label::VideoFinish>("off", "Panel_dol");
  }
  return false;
}

// What playing on came to: the months or rounds played, and the openers that no panel offered.
struct Played {
  int months = 0;
  std::set<std::string, std::less<>> missed;
};

// From a game just loaded: every panel, then so many months, and every panel again.
inline Played play_label_on(app::Program& program, int months) {
  Hand hand(program);
  Played played;
  hand.enter("MainScene");
  hand.open_panels("MainScene", kLabelTabs);
  for (; played.months < months && play_label_month(program, hand); ++played.months) hand.enter("MainScene");
  hand.open_panels("MainScene", kLabelTabs);
  played.missed = hand.missed();
  return played;
}

// Every scene of the bar with what its lists' first rows open, then the side panel's controls and each tab of
// management.
inline void open_company_panels(Hand& hand) {
  for (const company::Destination& destination : company::kDestinations) {
    hand.enter(destination.scene);
    hand.tap_first_rows(Hand::kRowsPerPanel);
  }
  hand.enter("Message");
  for (const std::string_view control : {"game_click", "click_technology", "technology_level_click", "menu"}) {
    hand.open(control);
  }
  hand.enter("Message");
  hand.open("open_managment");
  for (int tab = 0; tab < company::Managment::kTabCount; ++tab) hand.open("pokaz", tab);
  hand.open("siedziba_select");
  hand.enter("Message");
}

// From a game just loaded: every panel, then so many rounds, and every panel again.
inline Played play_company_on(app::Program& program, int rounds) {
  Hand hand(program);
  Played played;
  open_company_panels(hand);
  for (; played.months < rounds && !program.company.state.ended(); ++played.months) {
    if (!hand.press("click_new_round")) break;
    hand.wait(2);
    hand.enter("Message");
  }
  open_company_panels(hand);
  played.missed = hand.missed();
  return played;
}

}  // namespace fuzz
