/*
 * Reads what the player can set from outside: the command line, the settings file and the data
 * folder. Command-line mistakes are thrown as UsageError with a text that names the option, while
 * folder trouble is returned as an error code for the caller to show. Parsing only fills in the
 * options; acting on them, and refusing operands, is left to the caller.
 */
#include "app/options.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "engine/files.h"
#include "engine/strings.h"

namespace app {
namespace {

std::uint64_t parse_seed(std::string_view text) {
  const auto seed = engine::parse_integer(text);
  // Negative numbers are refused before the cast, which would turn -1 into the largest unsigned
  // value.
  if (!seed || *seed < 0) throw UsageError(fmt::format("--seed takes a whole number from 0, not '{}'", text));
  return static_cast<std::uint64_t>(*seed);
}

std::pair<int, int> parse_size(std::string_view text) {
  const std::vector<std::string> sides = engine::split(text, 'x');
  const auto side = [&](const std::string& digits) {
    // Text that is not a number becomes 0, which the range test below refuses with the same
    // message as a side that is too small.
    const std::int64_t pixels = engine::parse_integer(digits).value_or(0);
    // The number of parts is tested here too, so that 1280 or 1x2x3 fails on the first call,
    // before any size is returned.
    if (sides.size() != 2 || pixels < 200 || pixels > 8192) {
      throw UsageError(fmt::format("--size takes WIDTHxHEIGHT, each from 200 to 8192, not '{}'", text));
    }
    return static_cast<int>(pixels);
  };
  return {side(sides.front()), side(sides.back())};
}

}  // namespace

// The defaults named here repeat those of Options, and the choices repeat the branches of
// parse_options, so they have to be changed together.
const std::string_view kOptionsHelp =
    "  --game label|company  the music label (default) or the video-game company\n"
    "  --data-dir DIR        where saves, preferences and settings are kept\n"
    "  --seed N              make every random draw repeatable\n"
    "  --size WxH            window size in pixels (default 1280x720)\n"
    "  --fullscreen          fill the screen\n"
    "  --help                show this text\n"
    "  --version             show the version\n";

GameKind parse_game(std::string_view name) {
  if (name == "label") return GameKind::kLabel;
  if (name == "company") return GameKind::kCompany;
  throw UsageError(fmt::format("--game takes 'label' or 'company', not '{}'", name));
}

Options parse_options(std::span<const char* const> arguments) {
  Options options;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view option = *next++;
    // Takes the next argument as the option's value and moves past it, so the loop does not read
    // it as an option. An empty value is refused as well: an empty data folder would otherwise
    // pass for the platform's default.
    const auto value = [&]() -> std::string_view {
      if (next == arguments.end() || **next == '\0') throw UsageError(fmt::format("{} needs a value", option));
      return *next++;
    };
    if (option == "--game") {
      options.game = parse_game(value());
    } else if (option == "--data-dir") {
      options.data_folder = value();
    } else if (option == "--seed") {
      options.seed = parse_seed(value());
    } else if (option == "--size") {
      std::tie(options.width, options.height) = parse_size(value());
    } else if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--help") {
      options.help = true;
    } else if (option == "--version") {
      options.version = true;
    } else if (option.starts_with('-')) {
      // Comes after the known names, so it also catches the form --seed=5; values have to be
      // separate arguments.
      throw UsageError(fmt::format("unknown option '{}'", option));
    } else {
      options.operands.emplace_back(option);
    }
  }
  return options;
}

engine::Settings read_settings(const std::filesystem::path& data_folder) {
  engine::Settings settings;
  constexpr std::size_t kLargestFile = 64 * 1024;  // far more than its few lines, and never more than memory holds
  for (const std::string& line :
       engine::split(engine::read_file(data_folder / "settings.txt", kLargestFile).content, '\n')) {
    // Only the first equals sign divides the line, so a value may contain more of them, as web
    // addresses often do. Lines without one are skipped.
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key(engine::trimmed(line.substr(0, equals)));
    const std::string value(engine::trimmed(line.substr(equals + 1)));
    // Unknown keys are ignored, and of a repeated key the last line counts.
    if (key == "score_server") settings.score_server = value;
    if (key == "social_page") settings.social_page = value;
    if (key == "store_page") settings.store_page = value;
  }
  return settings;
}

std::error_code prepare_data_folder(const std::filesystem::path& data_folder) {
  std::error_code error;
  // A folder that already exists is no error here, so the probe below is what tells whether it can
  // be written to.
  std::filesystem::create_directories(data_folder, error);
  if (error) return error;
  // A fresh name, made only where nothing lies yet, so that nothing that happens to be in the folder stops the probe.
  std::string probe = (data_folder / ".writable.XXXXXX").string();
  // Replaces the X's in place with the name it chose, so the same string afterwards serves to
  // remove the file.
  const int file = ::mkostemp(probe.data(), O_CLOEXEC);
  if (file < 0) return {errno, std::generic_category()};
  ::close(file);
  // A failure to remove the probe is reported like a failure to create it.
  std::filesystem::remove(probe, error);
  return error;
}

}  // namespace app
