#include "bench/probes.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>

#include <array>
#include <fstream>

#include "bench/figures.h"
#include "bench/late_games.h"
#include "frontend/game_window.h"

namespace bench {
namespace {

using std::filesystem::path;

constexpr std::array kGames{app::GameKind::kLabel, app::GameKind::kCompany};

void show_first_frame(QQuickWindow& window) {
  QObject::connect(&window, &QQuickWindow::frameSwapped, qApp, [] { QCoreApplication::exit(); });
  window.resize(app::Options().width, app::Options().height);
  window.show();
  QGuiApplication::exec();
}

void show_bare_window() {
  QQmlEngine qml;
  QQmlComponent component(&qml);
  component.setData("import QtQuick\nWindow { Text { text: 'Tunecrest' } }", {});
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

// Not getrusage(), whose peak a process inherits from the one that started it.
double own_peak_megabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  if (!(status >> kilobytes)) throw std::runtime_error("cannot read the peak memory");
  return kilobytes / 1024;
}

path peak_file(const path& folder, const std::string& probe) { return folder / (probe + ".peak"); }

double peak_of(const path& folder, const std::string& probe) {
  double megabytes = 0;
  if (!(std::ifstream(peak_file(folder, probe)) >> megabytes)) throw std::runtime_error("no peak for " + probe);
  return megabytes;
}

void start(QProcess& process, const std::string& probe, const path& folder) {
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.start(QCoreApplication::applicationFilePath(), {kProbeOption.data(), probe.c_str(), folder.c_str()});
}

void finish(QProcess& process) {
  if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    throw std::runtime_error(process.arguments().join(' ').toStdString() + " failed");
  }
}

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
  for ([[maybe_unused]] auto _ : state) {
    bare += seconds_of("bare", folder);
    menu += seconds_of("menu", folder);
  }
  report(state, menu / bare);
}

}  // namespace

void run_probe(const std::string& name, const path& folder) {
  if (name == "bare") {
    show_bare_window();
  } else if (name == "menu") {
    show_menu();
  } else {
    play_late_game(folder / name, app::parse_game(name));
  }
  std::ofstream(peak_file(folder, name)) << own_peak_megabytes();
}

void prepare_late_games(const path& folder) {
  std::filesystem::create_directories(folder);
  std::vector<std::unique_ptr<QProcess>> bots;
  for (const app::GameKind game : kGames) {
    if (std::filesystem::exists(peak_file(folder, name_of(game)))) continue;
    start(*bots.emplace_back(std::make_unique<QProcess>()), name_of(game), folder);
  }
  for (const auto& bot : bots) finish(*bot);
}

Figures process_figures(const path& folder) {
  Figures figures{{"start to the menu, against a bare window", 2.5,
                   [folder](benchmark::State& state) { compare_starts(state, folder); }, 10, "x"}};
  for (const app::GameKind game : kGames) {
    const auto measure = [folder, game](benchmark::State& state) {
      for ([[maybe_unused]] auto _ : state) seconds_of("bare", folder);
      report(state, peak_of(folder, name_of(game)) - peak_of(folder, "bare"));
    };
    figures.push_back({name_of(game) + ": peak memory beyond a bare window's", 120, measure, 1, "MB"});
  }
  return figures;
}

}  // namespace bench
