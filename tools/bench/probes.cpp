/*
 * Measures whole processes: start time, peak memory and CPU share. A figure starts this same
 * program again with the name of a probe; run_probe() in that child shows a window or plays a
 * game, then leaves one number in a .peak or .cpu file, which the parent reads after the child has
 * ended. prepare_late_games() has to come before the figures, because the memory figures and the
 * home screens use what its bots leave in the folder. A child that fails makes the parent throw.
 */
#include "bench/probes.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QTimer>

#include <array>
#include <fstream>
#include <iostream>

#include "bench/figures.h"
#include "bench/late_games.h"
#include "driver/complaints.h"
#include "frontend/frame_loop.h"
#include "frontend/game_window.h"

namespace bench {
namespace {

using std::filesystem::path;

constexpr std::array kGames{app::GameKind::kLabel, app::GameKind::kCompany};

// Returns once a first frame has been swapped, so a probe's running time spans launch, first
// picture and shutdown.
void show_first_frame(QQuickWindow& window) {
  // With qApp as the context the lambda runs in the GUI thread, even where a render thread emits
  // the signal.
  QObject::connect(&window, &QQuickWindow::frameSwapped, qApp, [] { QCoreApplication::exit(); });
  window.resize(app::Options().width, app::Options().height);
  window.show();
  QGuiApplication::exec();
}

// The baseline for both start time and peak memory: a QML engine, one window and one text.
void show_bare_window() {
  QQmlEngine qml;
  QQmlComponent component(&qml);
  component.setData("import QtQuick\nWindow { Text { text: 'Tunecrest' } }", {});
  // create() returns null when the QML has errors, and its result belongs to the caller. Declared
  // after the engine, the window is destroyed before it.
  const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) throw std::runtime_error(component.errorString().toStdString());
  show_first_frame(*window);
}

void show_menu() {
  fakes::FakePlatform platform;
  app::Program program(platform.services, app::GameKind::kLabel);
  frontend::GameWindow window(program.scenes, {});
  // In the order of the game's own start: the first frame lays the layouts out at the window's size.
  window.resize(app::Options().width, app::Options().height);
  window.frame(0);
  show_first_frame(window);
}

void throw_complaints() {
  // Any complaint fails the probe before its figure is written, so a window with errors yields no
  // number.
  if (std::string lines = driver::Complaints::take(); !lines.empty())
    throw std::runtime_error("the window complained:" + lines);
}

// Runs an event loop where a sleep would block it, so animations and frames go on during the wait.
void run_for(std::chrono::milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, &loop, &QEventLoop::quit);
  loop.exec();
}

// Of all the process's threads.
double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // 2 s and 500,000 µs make 2.5.
  const auto seconds = [](timeval time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of a core that the process takes while the window stays as it is, once the window has settled.
double cpu_share_while_shown() {
  using namespace std::chrono_literals;
  constexpr auto kSettling = 4s;
  constexpr auto kMeasured = 5s;
  // The work of opening the window falls into this wait, before the first reading.
  run_for(kSettling);
  const double before = cpu_seconds();
  QElapsedTimer clock;
  clock.start();
  run_for(kMeasured);
  // CPU time over wall time: 0.15 s in 5 s is 0.03 of a core, and several busy threads can pass 1.
  // The divisor is the time that really passed, since the timer may fire late.
  return (cpu_seconds() - before) / (static_cast<double>(clock.nsecsElapsed()) / 1e9);
}

// A window of the game's size that does nothing but scroll a line of text, at the speed of the game's tickers.
double still_bare_window() {
  QQmlEngine qml;
  QQmlComponent component(&qml);
  component.setData(R"(import QtQuick
Window {
    Text {
        y: 40
        text: "Top of the charts this month: Low Tide by Neon Saints, then The Velvet Hours"
        font.pixelSize: 24
        NumberAnimation on x {
            from: 1280; to: -1000; duration: 14 * 2280; loops: Animation.Infinite
        }
    }
})",
                    {});
  const std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  if (!window) throw std::runtime_error(component.errorString().toStdString());
  window->resize(app::Options().width, app::Options().height);
  window->show();
  return cpu_share_while_shown();
}

// The late game's home screen in a window of the game's size, with the game's own frames.
double still_home_screen(const path& data_folder, app::GameKind game) {
  // `late` comes before the window, which uses its scenes and so has to be destroyed first.
  LateGame late(data_folder, game);
  late.program.scenes.load(home_scene(game));
  frontend::GameWindow window(late.program.scenes, {.company = game == app::GameKind::kCompany});
  window.resize(app::Options().width, app::Options().height);
  window.frame(0);
  const frontend::FrameLoop loop(window);
  window.show();
  return cpu_share_while_shown();
}

// Not getrusage(), whose peak a process inherits from the one that started it.
double own_peak_megabytes() {
  // Skips word by word to the label, whose number is in kB: 122880 gives 120 MB. Without the label
  // the stream is at its end, the read below fails and the probe throws.
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  if (!(status >> kilobytes)) throw std::runtime_error("cannot read the peak memory");
  return kilobytes / 1024;
}

// For a late game this file is also the mark that it has been played; see prepare_late_games().
path peak_file(const path& folder, const std::string& probe) { return folder / (probe + ".peak"); }
path cpu_file(const path& folder, const std::string& probe) { return folder / (probe + ".cpu"); }

double read_figure(const path& file) {
  double value = 0;
  // A file that is absent and one without a number both fail here, so neither passes for a figure
  // of 0.
  if (!(std::ifstream(file) >> value)) throw std::runtime_error("no figure in " + file.string());
  return value;
}

double peak_of(const path& folder, const std::string& probe) { return read_figure(peak_file(folder, probe)); }

void start(QProcess& process, const std::string& probe, const path& folder, Length length = Length::kWhole) {
  // Passes the child's output through to this program's own, so the message of a failed probe is
  // seen.
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  QStringList arguments{kProbeOption.data(), probe.c_str(), folder.c_str()};
  if (length == Length::kShort) arguments.push_back(kShortOption.data());
  process.start(QCoreApplication::applicationFilePath(), arguments);
}

void finish(QProcess& process) {
  // -1 waits without a time limit, as a bot may play for long. A process that did not start,
  // crashed or returned a nonzero status throws.
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    throw std::runtime_error(process.arguments().join(' ').toStdString() + " failed");
  }
}

// The wall time from launch to exit. Some callers ignore it and run the probe just for the file it
// leaves.
double seconds_of(const std::string& probe, const path& folder) {
  QElapsedTimer clock;
  clock.start();
  QProcess process;
  start(process, probe, folder);
  finish(process);
  return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

void compare_starts(benchmark::State& state, const path& folder) {
  double bare = 0;
  double menu = 0;
  // Taking turns spreads a slow spell of the machine over both sums. The ratio is of the totals:
  // 1.8 s of menus against 0.9 s of bare windows gives 2.
  for ([[maybe_unused]] auto _ : state) {
    bare += seconds_of("bare", folder);
    menu += seconds_of("menu", folder);
  }
  report(state, menu / bare);
}

void compare_still_screens(benchmark::State& state, const path& folder, app::GameKind game) {
  // These probes run on the xcb platform, which needs a display; without one the figure is skipped
  // and does not fail.
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    skip(state, "no display to open a window on");
    return;
  }
  const std::string bare = std::string(kStill) + "bare";
  const std::string screen = std::string(kStill) + name_of(game);
  for ([[maybe_unused]] auto _ : state) {
    seconds_of(bare, folder);
    seconds_of(screen, folder);
  }
  // The shares come from the files of the last iteration, so they are read after the loop.
  const double screen_share = read_figure(cpu_file(folder, screen));
  const double bare_share = read_figure(cpu_file(folder, bare));
  report(state, screen_share / bare_share);
  state.SetLabel(fmt::format("{:.1f} % of a core against {:.1f} %", 100 * screen_share, 100 * bare_share));
}

}  // namespace

// main() asks this before it creates the application, to choose the Qt platform.
bool needs_window(const std::string& probe) { return probe.starts_with(kStill); }

void run_probe(const std::string& name, const path& folder, Length length) {
  const driver::Complaints complaints;
  if (name.starts_with(kStill)) {
    // The rest of the name is "bare" or a game's name, which is also the subfolder of its save:
    // "label" is loaded from folder / "label".
    const std::string shown = name.substr(kStill.size());
    const double share =
        shown == "bare" ? still_bare_window() : still_home_screen(folder / shown, app::parse_game(shown));
    throw_complaints();
    // A still probe leaves just this file; the return keeps it from writing a peak as well.
    std::ofstream(cpu_file(folder, name)) << share;
    return;
  }
  if (name == "bare") {
    show_bare_window();
    throw_complaints();
  } else if (name == "menu") {
    show_menu();
    throw_complaints();
  } else {
    play_late_game(folder / name, app::parse_game(name), length);
  }
  // Written last, after the game is saved. A bot that throws leaves no file, so the next run plays
  // its game again.
  std::ofstream(peak_file(folder, name)) << own_peak_megabytes();
}

void prepare_late_games(const path& folder, Length length) {
  std::filesystem::create_directories(folder);
  std::vector<std::unique_ptr<QProcess>> bots;
  // The missing games are played at the same time, each in its own process, and the loop after
  // this one waits for them. QProcess can be neither copied nor moved, hence the pointers.
  for (const app::GameKind game : kGames) {
    // The length is not checked here: a game already played counts as done, so short and whole
    // games need separate folders.
    if (std::filesystem::exists(peak_file(folder, name_of(game)))) continue;
    start(*bots.emplace_back(std::make_unique<QProcess>()), name_of(game), folder, length);
  }
  for (const auto& bot : bots) finish(*bot);
}

Figures process_figures(const path& folder) {
  Figures figures{{"start to the menu, against a bare window", 2.5,
                   [folder](benchmark::State& state) { compare_starts(state, folder); }, 10, "x"}};
  for (const app::GameKind game : kGames) {
    // `folder` and `game` are captured by value, because the figures run after this function has
    // returned.
    const auto measure = [folder, game](benchmark::State& state) {
      for ([[maybe_unused]] auto _ : state) seconds_of("bare", folder);
      // The game's peak dates from its bot's run, while the bare one is fresh: 200 MB against 90
      // MB gives 110, within the limit of 120.
      report(state, peak_of(folder, name_of(game)) - peak_of(folder, "bare"));
    };
    figures.push_back({name_of(game) + ": peak memory beyond a bare window's", 120, measure, 1, "MB"});
  }
  // The software renderer, as on a machine without a graphics driver, draws only what changes.
  for (const app::GameKind game : kGames) {
    figures.push_back({name_of(game) + ": CPU of a still home screen, against a ticker's", 1.5,
                       [folder, game](benchmark::State& state) { compare_still_screens(state, folder, game); }, 1,
                       "x"});
  }
  return figures;
}

}  // namespace bench
