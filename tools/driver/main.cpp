/*
 * Plays one driving script on an offscreen player and turns the outcome into lines of text and an
 * exit code. Options and script are read before the player is built, and each picture that the
 * script reports is followed by the layout faults of the screen at that moment. A PlayError during
 * the script gives exit code 1, any other exception that reaches main gives 2, and printed faults
 * leave the code at 0.
 */
#include <QGuiApplication>

#include <iostream>
#include <iterator>

#include "driver/script.h"
#include "engine/files.h"

namespace {

std::string read_script(const app::Options& options) {
  if (options.operands.empty()) return {std::istreambuf_iterator<char>(std::cin), {}};
  if (options.operands.size() > 1) throw app::UsageError("one script at a time");
  if (auto script = engine::read_file(options.operands.front())) return *script;
  throw app::UsageError("cannot read " + options.operands.front());
}

// Describing the screen lays it out again and can itself throw a PlayError. Caught here, that
// second error still lets drive return its own failure code instead of ending in main's handler.
void print_screen(driver::Player& player) {
  try {
    std::cerr << player.screen();
  } catch (const driver::PlayError& error) {
    std::cerr << error.what() << '\n';
  }
}

// The lines that start with "fault:" and "layouts:" are what scripts/gallery judges by.
int drive(const app::Options& options) {
  const std::string script = read_script(options);
  driver::Player player(options);
  bool has_shot = false;
  try {
    driver::run_script(player, script, std::cout, [&](const std::string& picture) {
      has_shot = true;
      for (const std::string& fault : player.layout_faults())
        std::cout << "fault: " << picture << ": " << fault << '\n';
    });
  } catch (const driver::PlayError& error) {
    std::cerr << error.what() << '\n';
    print_screen(player);
    return EXIT_FAILURE;
  }
  if (!has_shot) return EXIT_SUCCESS;
  for (const std::string& member : player.unused_members()) std::cout << "fault: no layout uses " << member << '\n';
  std::cout << "layouts:";
  for (const std::string& layout : player.layouts_shown()) std::cout << ' ' << layout;
  std::cout << '\n';
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const app::Options options = app::parse_options({argv + 1, argv + argc});
    if (options.help) {
      std::cout << "Usage: scripts/drive [options] [FILE]\n\n" << app::kOptionsHelp << '\n' << driver::kScriptHelp;
      return EXIT_SUCCESS;
    }
    // The platform plugin is chosen while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to this count, so it must outlive the application. A count
    // of 1 keeps the driver's own options from Qt.
    int argument_count = 1;
    const QGuiApplication application(argument_count, argv);
    return drive(options);
  } catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 2;
  }
}
