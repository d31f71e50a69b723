/*
 * Turns the command line into one run of a game, or into a printed help or version text. For a
 * game, the data folder, settings, device and score connection are gathered into the services that
 * the program works on until Qt's event loop ends. Failures reach the entry point as exceptions
 * and become a message and an exit code.
 */
#include <fmt/core.h>

#include <QGuiApplication>

#include <cstdio>
#include <random>

#include "app/options.h"
#include "app/program.h"
#include "frontend/frame_loop.h"
#include "frontend/platform/desktop.h"
#include "frontend/platform/http.h"

namespace {

constexpr int kUsageFailure = 2;

int play(const app::Options& options, char* program_name) {
  // Qt is shown a command line of just the program's name, so it does not interpret the game's own
  // options. Both variables have to outlive the application object, which keeps referring to them.
  int argument_count = 1;
  const QGuiApplication application(argument_count, &program_name);
  const bool company = options.game == app::GameKind::kCompany;
  QGuiApplication::setApplicationName("tunecrest");
  QGuiApplication::setDesktopFileName(company ? "tunecrest-company" : "tunecrest-label");

  const std::filesystem::path folder =
      options.data_folder.empty() ? frontend::default_data_folder() : options.data_folder;
  const engine::Settings settings = app::read_settings(folder);
  frontend::DesktopDevice device;
  frontend::NoAdverts adverts;
  const std::unique_ptr<engine::Http> http = frontend::connect_to_scores(settings, folder);
  // A seed of 0 counts as given, since the optional is tested and not its number.
  const engine::Random random(options.seed ? *options.seed : std::random_device()());
  engine::Services services{device, adverts, *http, folder, random, settings};

  app::Program program(services, options.game);
  // For a terminal; the window tells the same to whoever started the game from a menu.
  if (program.folder_error) {
    fmt::print(stderr, "tunecrest: cannot write to the data folder {} ({}); choose another with --data-dir\n",
               folder.string(), program.folder_error.message());
  }
  frontend::GameWindow window(program.scenes, {.company = company});
  window.resize(options.width, options.height);
  window.frame(0);
  const frontend::FrameLoop loop(window);
  window.setVisibility(options.fullscreen ? QWindow::FullScreen : QWindow::Windowed);
  const int status = QGuiApplication::exec();
  // A run that could only show the folder message counts as failed, even when the event loop ended
  // normally.
  return program.folder_error ? EXIT_FAILURE : status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const app::Options options = app::parse_options({argv + 1, argv + argc});
    // Tested before help and version, so a stray argument beside --help is an error too.
    if (!options.operands.empty()) throw app::UsageError("unexpected argument '" + options.operands.front() + "'");
    if (options.help) {
      fmt::print("Usage: tunecrest [options]\n\n{}", app::kOptionsHelp);
    } else if (options.version) {
      fmt::print("Tunecrest {}\n", TUNECREST_VERSION);
    } else {
      return play(options, argv[0]);
    }
    return EXIT_SUCCESS;
  } catch (const app::UsageError& error) {
    // UsageError is itself a std::exception, so its handler has to stand before the general one to
    // keep its own exit code.
    std::fprintf(stderr, "tunecrest: %s (see --help)\n", error.what());
    return kUsageFailure;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tunecrest: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
