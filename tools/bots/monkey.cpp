#include "bots/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "driver/script.h"
#include "frontend/tap_guard.h"
#include "stages/stage.h"

namespace bots {
namespace {

using driver::Control;
using Controls = std::vector<Control>;

constexpr int kActionsBetweenMonths = 40;
constexpr int kLongestWayIn = 3000;
constexpr int kLongestWayOut = 600;

constexpr int kMostStepsBack = 30;
// Waits for the tap guard to let a control's taps through before the driver's own, longer, wait takes over.
constexpr int kMostHeldWaits = 10;
constexpr int kLongestFounding = 40;

constexpr const char* kLoadLabel = "tap \"LOAD\"\nwait 2\ntap choose[0]\nawait \"NEXT ROUND\"";
constexpr const char* kLoadCompany = "tap \"KONTYNUUJ\"\nawait \"STAN KONTA\"";

constexpr std::array kOddTexts{"",
                               " ",
                               "Ala",
                               "0",
                               "-1",
                               "99999999999999999999",
                               "Żółć gęślą jaźń",
                               "🎸🎤 音楽 موسيقى",
                               "<b>bold</b> <img src=\"x\"> &amp;",
                               "<color=red>{0} {} %s %n",
                               "'; DROP TABLE entries; --",
                               "../..\\a|b=c&d",
                               "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
// The driver holds a value to the slider's range, so the outer ones are its ends.
constexpr std::array kSliderValues{"-1e18", "-1e18", "1e18", "1e18", "1e18", "1", "3", "8", "50", "20000", "1000000"};
constexpr std::array kPauses{"0.1", "0.3", "0.6", "1.2", "2.5"};
// What a player who knows the game does to found a new one once the menu shows its first page.
constexpr const char* kFoundLabel =
    "tap \"NEW GAME\"\ntap campaings_1\ntap NextButton\ntap NextButton\ntap NextButton\ntap LoadingScreenMethod\n"
    "await PersonalNegotiate\ntap ResetPoints\nslide PersonalNegotiate 10\nslide PersonalMarketing 10\n"
    "tap LoadingScreenMethod2";
constexpr const char* kFoundCompany = "tap free_game_on\ntype name \"Automat\"\ntap CreateGame";
constexpr std::array kWaysToTheMenu{".ExitToMainMenu", ".exit_mainMenu", "MenuGame.NewGame"};

bool leaves_game(const Control& control) {
  return std::ranges::any_of(kWaysToTheMenu, [&](const char* name) { return control.name.ends_with(name); });
}

bool ends_month(const Control& control) {
  return control.name.ends_with(".NewRoundAction") || control.name.ends_with(".click_new_round");
}

// All rows of a list count as one.
std::string family_of(const Control& control) {
  std::string name = control.name;
  std::erase_if(name, [](char character) { return character >= '0' && character <= '9'; });
  return name;
}

class Monkey {
 public:
  Monkey(driver::Player& player, std::uint64_t seed, const std::function<void(const std::string&)>& record)
      : player_(player), record_(record), random_(seed) {}

  void enter_a_game(app::GameKind game, int random_steps) {
    company_ = game == app::GameKind::kCompany;
    longest_way_in_ = random_steps;
    enter_a_game();
  }

  int play(const MonkeyRun& plan) {
    const std::string& start = plan.start;
    const auto stage = stages::all_stages().find(start);
    const bool staged = stage != stages::all_stages().end();
    company_ = (staged ? stage->second->game : app::parse_game(start)) == app::GameKind::kCompany;
    run((staged ? "stage " : "restart ") + start);
    if (plan.loads) run(company_ ? kLoadCompany : kLoadLabel);
    while (actions_ < plan.actions) {
      for (int done = 0; done < kActionsBetweenMonths; ++done) act();
      enter_a_game();
      end_a_month();
    }
    return months_;
  }

 private:
  void run(const std::string& line) {
    record_(line);
    ++actions_;
    player_.play(line);
    if (player_.device.has_quit) run("restart");
  }

  bool chance(int percent) { return random_.below(0, 100) < percent; }
  template <class Items>
  typename Items::value_type any_of(const Items& items) {
    return items.at(random_.below(0, static_cast<int>(items.size())));
  }

  void act() {
    if (chance(3)) return run("escape");
    if (chance(8)) return pause();
    if (chance(5)) return scroll();
    use_one_of(player_.controls());
  }

  void pause() { run(fmt::format("wait {}", any_of(kPauses))); }

  void scroll() {
    const std::vector<std::string> names = player_.control_names();
    if (!names.empty()) run("seek " + any_of(names));
  }

  // What has been used least is the likeliest, which leads deep into wizards and out of any panel.
  double appeal(const Control& control) {
    const int uses = uses_[family_of(control)];
    if (leaves_game(control)) return 0.02 / (1 + uses);
    if (control.closes) return 0.15 / (1 + uses);
    return (control.primary && !ends_month(control) ? 4.0 : 1.0) / (1 + uses);
  }

  void use_one_of(Controls controls) {
    std::erase_if(controls, [](const Control& control) { return control.name.empty(); });
    if (controls.empty()) return pause();
    std::vector<double> bounds;
    for (const Control& control : controls) bounds.push_back((bounds.empty() ? 0 : bounds.back()) + appeal(control));
    constexpr int kSteps = 1'000'000;
    const double drawn = bounds.back() * random_.below(0, kSteps) / kSteps;
    use(controls.at(std::ranges::lower_bound(bounds, drawn) - bounds.begin()));
  }

  // Waits as a player would while the control's taps are held back, for instance just after a panel opened: only
  // if it is still there after that is it used, since whatever opens meanwhile may cover it.
  bool still_usable_after_hold(const Control& control) {
    for (int waits = 0; waits < kMostHeldWaits && player_.is_held_back(control.name); ++waits) {
      run(fmt::format("wait {}", frontend::TapGuard::kHold));
      if (!player_.can_tap(control.name)) return false;
    }
    return true;  // a control held for good is the driver's to report
  }

  void use(const Control& control) {
    if (control.kind != "list" && !still_usable_after_hold(control)) return;
    ++uses_[family_of(control)];
    if (control.kind == "field") {
      run(fmt::format("type {} {}", control.name, driver::quote(any_of(kOddTexts))));
    } else if (control.kind == "slider") {
      // A dial's ends meet, so the values in between can be had only by aiming at them.
      const double share = random_.below(0, 101) / 100.0;
      const std::string aimed = fmt::format("{:.6g}", control.minimum + share * (control.maximum - control.minimum));
      run(fmt::format("slide {} {}", control.name, chance(50) ? aimed : any_of(kSliderValues)));
    } else if (control.kind == "list") {
      const int rows = std::stoi(control.caption);
      run(fmt::format("seek {}[{}]", control.name, random_.below(0, std::max(rows, 1))));
    } else {
      run((chance(12) ? "doubletap " : "tap ") + control.name);
    }
  }

  int month() { return company_ ? player_.company().state.round : player_.label().state.tura; }
  bool out_of_months() { return company_ && player_.company().state.ended(); }

  bool in_start_menu() {
    const std::string& scene = player_.program().scenes.scene_name();
    return scene == "Menu" || scene == "Start";
  }

  // Random play may take long to hit on what a page wants, such as all the CEO's points given out. Only when the
  // way a player who knows the game would take fails too is the menu a dead end.
  void enter_a_game() {
    for (int step = 0; in_start_menu(); ++step) {
      if (step == longest_way_in_) return found_a_game();
      use_one_of(player_.controls());
    }
  }

  void found_a_game() {
    const std::string first_page = company_ ? "free_game_on" : "\"NEW GAME\"";
    try {
      back_out_until([&] { return player_.can_tap(first_page); });
      run(company_ ? kFoundCompany : kFoundLabel);
      for (int step = 0; in_start_menu(); ++step) {
        if (step == kLongestFounding) throw driver::PlayError("the new game does not start");
        run("wait 1");
      }
    } catch (const driver::PlayError& error) {
      throw driver::PlayError(std::string("stuck: no control leads from the menu into a game: ") + error.what());
    }
  }

  // Escape, or a control that closes what is open, until the wanted control shows.
  void back_out_until(const std::function<bool()>& done) {
    for (int step = 0; !done(); ++step) {
      if (step == kMostStepsBack) throw driver::PlayError("nothing closes the page in front");
      Controls controls = player_.controls();
      std::erase_if(controls, [](const Control& control) { return !control.closes || leaves_game(control); });
      run(controls.empty() || step % 2 == 0 ? "escape" : "tap " + any_of(controls).name);
      if (step % 2 == 1) pause();
    }
  }

  // Giving the game up does not count as a way out.
  void end_a_month() {
    const int before = month();
    for (int step = 0; month() == before && !in_start_menu(); ++step) {
      if (step == kLongestWayOut) return end_the_month_on_purpose(before);
      if (!try_a_way_out(false) || out_of_months()) return;
    }
    ++months_;
  }

  // Once random play has not found the end of the month, closes what is open until it can be ended.
  void end_the_month_on_purpose(int before) {
    try {
      back_out_until([&] { return std::ranges::any_of(player_.controls(), ends_month) || in_start_menu(); });
    } catch (const driver::PlayError& error) {
      throw driver::PlayError(std::string("stuck: no control leads to the end of the month: ") + error.what());
    }
    for (int step = 0; month() == before && !in_start_menu(); ++step) {
      if (step == kMostStepsBack) throw driver::PlayError("stuck: ending the month does not end it");
      if (!try_a_way_out(true) || out_of_months()) return;
    }
    ++months_;
  }

  // Returns false once the company's last month has been ended.
  bool try_a_way_out(bool on_purpose) {
    Controls controls = player_.controls();
    std::erase_if(controls, leaves_game);
    const auto next_month = std::ranges::find_if(controls, ends_month);
    if (next_month != controls.end() && (on_purpose || chance(80))) {
      run("tap " + next_month->name);
      if (out_of_months()) return false;
      if (!company_) run("wait 3.5");
    } else if (on_purpose || chance(40)) {
      run("escape");
      pause();
    } else {
      use_one_of(controls);
    }
    return true;
  }

  driver::Player& player_;
  const std::function<void(const std::string&)>& record_;
  engine::Random random_;  // its own, so that the script alone replays the game
  std::map<std::string, int> uses_;
  bool company_ = false;
  int longest_way_in_ = kLongestWayIn;
  int actions_ = 0;
  int months_ = 0;
};

}  // namespace

int play_at_random(driver::Player& player, const MonkeyRun& run,
                   const std::function<void(const std::string&)>& record) {
  return Monkey(player, run.seed, record).play(run);
}

void enter_a_game_at_random(driver::Player& player, std::uint64_t seed, int random_steps) {
  const bool company = player.program().scenes.scene_name() == "Start";
  const std::function<void(const std::string&)> record = [](const std::string& /*line*/) {};
  Monkey(player, seed, record).enter_a_game(company ? app::GameKind::kCompany : app::GameKind::kLabel, random_steps);
}

}  // namespace bots
