/*
 * Taps through the late game of each kind to find its slowest screen update, panel opening and
 * scene load, and counts how often a still window is drawn. A Survey does its whole walk in its
 * constructor and keeps the worst of each kind; the three figures of a game then only read their
 * part of that one result. The times are therefore taken by hand and handed to report, not left to
 * the benchmark's own clock.
 */
#include <fmt/core.h>

#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <deque>
#include <iostream>
#include <set>

#include "bench/figures.h"
#include "bench/late_games.h"
#include "driver/player.h"
#include "frontend/frame_loop.h"

namespace bench {
namespace {

using app::GameKind;
using benchmark::State;
using std::filesystem::path;
using Route = std::vector<std::string>;  // the controls to tap

// Routes of no, one and two taps are visited; those of two are not extended.
constexpr std::size_t kLongestRoute = 2;
constexpr int kFramesTimed = 60;
constexpr double kFrameSeconds = 1.0 / 60;

struct Slowest {
  void note(double time, const std::string& what, const std::string& route) {
    all.emplace_back(time, route);
    // Of equal times the first keeps its name. The name is the last control alone, while the list
    // keeps the whole route.
    if (time > milliseconds) {
      milliseconds = time;
      name = what;
    }
  }

  // SLOWEST_PANELS=N prints the N slowest, so that the next ones in line show too.
  void print_slowest(const std::string& what) const {
    const char* wanted = std::getenv("SLOWEST_PANELS");
    if (wanted == nullptr) return;
    auto sorted = all;
    std::ranges::sort(sorted, std::greater<>());
    // Text that is no number counts as 0, a negative number is raised to 0, and a number above the
    // count is cut to it: 5 wanted of 3 openings prints 3.
    sorted.resize(std::min(sorted.size(), static_cast<std::size_t>(std::max(0, std::atoi(wanted)))));
    std::cout << "The slowest " << what << ":\n";
    for (const auto& [time, route] : sorted) std::cout << fmt::format("  {:8.2f} ms  {}\n", time, route);
  }

  double milliseconds = 0;
  std::string name;
  std::vector<std::pair<double, std::string>> all;  // each opening, by the route to it
};

double milliseconds_of(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Visits all that lies within two taps of the late game's home screen, each time in a new window.
class Survey {
 public:
  Survey(const path& data_folder, GameKind game) : data_folder_(data_folder), game_(game) {
    // The empty route, the home screen itself, starts the walk. A visit appends routes while it
    // still holds a reference to the front one, which a deque allows and a vector would not; the
    // front is removed only after its visit.
    for (routes_.emplace_back(); !routes_.empty(); routes_.pop_front()) visit(routes_.front());
    panel.print_slowest("first openings of panels in the " + bench::name_of(game) + " game");
  }

  Slowest frame;
  Slowest panel;
  Slowest scene;

 private:
  void visit(const Route& route) {
    // Each visit plays on a copy of its own, so nothing it writes there reaches the next one. The
    // copy takes the files of the folder but not its subfolders.
    const fakes::TemporaryFolder copy;
    std::filesystem::copy(data_folder_, copy.path());
    driver::Player player({.game = game_, .data_folder = copy.path()});
    load_game(player.program(), game_);
    time_step(player, home_scene(game_), home_scene(game_), [&] {
      player.program().scenes.load(home_scene(game_));
      player.wait(kFrameSeconds);
    });
    std::string trail;
    for (const std::string& control : route) {
      trail += (trail.empty() ? "" : " > ") + control;
      // Steps on the way are timed again on each longer route: a control tapped first is noted for
      // its own route and once more for each route that goes on from it.
      time_step(player, control, trail, [&] { player.tap(control); });
    }

    const double frames = milliseconds_of([&] {
      for (int done = 0; done < kFramesTimed; ++done) player.window().frame(kFrameSeconds);
    });
    // The mean of the 60 frames, so a single slow frame counts for only a sixtieth of its time.
    frame.note(frames / kFramesTimed, route.empty() ? home_scene(game_) : route.back(),
               route.empty() ? home_scene(game_) : trail);
    if (route.size() < kLongestRoute) plan_routes_from(route, player.controls());
  }

  // Until the new screen is laid out. The driver's search for the control is part of the time.
  void time_step(driver::Player& player, const std::string& name, const std::string& route,
                 const std::function<void()>& step) {
    const int loads = player.program().scenes.loads();
    const double time = milliseconds_of([&] {
      step();
      player.control_names();
    });
    (player.program().scenes.loads() == loads ? panel : scene).note(time, name, route);
    player.wait(1.5);  // for the fades
  }

  void plan_routes_from(const Route& route, const std::vector<driver::Control>& controls) {
    for (const driver::Control& control : controls) {
      const bool opens = (control.kind == "button" || control.kind == "card") && !control.name.empty() &&
                         !control.closes && !control.name.ends_with("NewRoundAction") &&
                         !control.name.ends_with("click_new_round");
      // A name is planned once in the whole survey. Shorter routes come first in the queue, so a
      // control seen on the home screen and again inside a panel is visited only from the home
      // screen.
      if (opens && planned_.insert(control.name).second) routes_.emplace_back(route).push_back(control.name);
    }
  }

  path data_folder_;
  GameKind game_;
  std::deque<Route> routes_;
  std::set<std::string> planned_;
};

void run_for(int milliseconds) {
  // Events go on being handled while this waits; a plain sleep would hold up the window's drawing
  // as well.
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

// The company's inbox has neither particles nor a ticker.
void count_repaints(State& state, const path& data_folder) {
  LateGame late(data_folder, GameKind::kCompany);
  late.program.scenes.load(home_scene(GameKind::kCompany));
  int repaints = 0;
  frontend::GameWindow window(late.program.scenes, {.company = true});
  QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&repaints] { ++repaints; });
  const frontend::FrameLoop loop(window);
  window.resize(app::Options().width, app::Options().height);
  window.show();
  run_for(3000);
  // The first three seconds let the window settle, and their repaints are dropped. Without any,
  // the window never showed, and the zero counted afterwards would look like a perfect result.
  if (std::exchange(repaints, 0) == 0) throw std::runtime_error("the window was never drawn");
  for ([[maybe_unused]] auto _ : state) run_for(2000);
  report(state, repaints);
}

struct ScreenFigure {
  const char* name;
  double frames;
  Slowest Survey::*slowest;
};
constexpr auto kScreenFigures = std::to_array<ScreenFigure>({
    {"updating the busiest screen", 1.0 / 20, &Survey::frame},
    {"first opening of the slowest panel", 3, &Survey::panel},
    {"loading the slowest scene", 10, &Survey::scene},
});

}  // namespace

Figures screen_figures(const path& folder) {
  Figures figures;
  for (const GameKind game : {GameKind::kLabel, GameKind::kCompany}) {
    // Empty until the first of the figures runs, so listing them costs no survey. Each closure
    // copies the pointer, and thus all see the same survey.
    const auto survey = std::make_shared<std::optional<Survey>>();  // one serves all three figures
    for (const ScreenFigure& each : kScreenFigures) {
      const auto measure = [=](State& state) {
        for ([[maybe_unused]] auto _ : state) {
          if (!*survey) survey->emplace(folder / name_of(game), game);
        }
        const Slowest& slowest = survey->value().*each.slowest;
        report(state, slowest.milliseconds);
        state.SetLabel(slowest.name);
      };
      figures.push_back({name_of(game) + ": " + each.name, each.frames * kFrameMilliseconds, measure, 1});
    }
  }
  // With a limit of zero, a single repaint is already over it.
  figures.push_back({"repaints of a still screen", 0,
                     [folder](State& state) { count_repaints(state, folder / name_of(GameKind::kCompany)); }, 1, ""});
  return figures;
}

}  // namespace bench
