#include "bots/monkey.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "driver/script.h"
#include "stages/stage.h"

namespace bots {
namespace {

using driver::Control;
using Controls = std::vector<Control>;

constexpr int kActionsBetweenMonths = 40;
constexpr int kLongestWayIn = 3000;
constexpr int kLongestWayOut = 600;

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

  void use(const Control& control) {
    ++uses_[family_of(control)];
    if (control.kind == "field") {
      run(fmt::format("type {} {}", control.name, driver::quote(any_of(kOddTexts))));
    } else if (control.kind == "slider") {
      run(fmt::format("slide {} {}", control.name, any_of(kSliderValues)));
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

  void enter_a_game() {
    for (int step = 0; in_start_menu(); ++step) {
      if (step == kLongestWayIn) throw driver::PlayError("stuck: no control leads from the menu into a game");
      use_one_of(player_.controls());
    }
  }

  // Giving the game up does not count as a way out.
  void end_a_month() {
    const int before = month();
    for (int step = 0; month() == before && !in_start_menu(); ++step) {
      if (step == kLongestWayOut) throw driver::PlayError("stuck: no control leads to the end of the month");
      Controls controls = player_.controls();
      std::erase_if(controls, leaves_game);
      const auto next_month = std::ranges::find_if(controls, ends_month);
      if (next_month != controls.end() && chance(80)) {
        run("tap " + next_month->name);
        if (out_of_months()) return;
        if (!company_) run("wait 3.5");
      } else if (chance(40)) {
        run("escape");
        pause();
      } else {
        use_one_of(controls);
      }
    }
    ++months_;
  }

  driver::Player& player_;
  const std::function<void(const std::string&)>& record_;
  engine::Random random_;  // its own, so that the script alone replays the game
  std::map<std::string, int> uses_;
  bool company_ = false;
  int actions_ = 0;
  int months_ = 0;
};

}  // namespace

int play_at_random(driver::Player& player, const MonkeyRun& run,
                   const std::function<void(const std::string&)>& record) {
  return Monkey(player, run.seed, record).play(run);
}

}  // namespace bots
