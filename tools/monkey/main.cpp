/*
 * Plays a game at random in separate processes and prints a replay script for each run that fails.
 * main() turns the command line into a list of starts and a budget of actions, then spends the
 * budget in runs, one seed after another. For each run survives() forks: the child goes through
 * play(), which writes its script into a temporary folder, and the parent waits and reads that
 * script back if the child did not exit with status 0. Summaries and errors go to stderr, so
 * stdout carries nothing but scripts.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>

#include "bots/monkey.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "stages/stage.h"

namespace {

constexpr int kActionsPerRun = 1000;
constexpr unsigned kLongestActionSeconds = 120;
// These show a screen by itself, which no control opens or closes.
constexpr std::array kStagesWithoutMonths{"kit", "staff-roll"};
constexpr const char* kScriptFile = "script.txt";
constexpr const char* kDataFolder = "data";
constexpr const char* kUsage =
    "Usage: scripts/monkey label|company|STAGE [ACTIONS [SEED [DATA_FOLDER]]]\n"
    "Plays at random in runs of 1000 actions, each with the next seed. A game's runs start from its first launch and\n"
    "from its stages by turns, or from the game saved in a data folder, such as those that scripts/bench leaves.\n"
    "A run that fails prints a script for scripts/drive.\n";

// The game's own name comes first, then its stages in the order of all_stages(), so adding a stage
// changes which start a given seed plays.
std::vector<std::string> starts_for(const std::string& wanted) {
  std::vector<std::string> starts{wanted};
  if (stages::all_stages().contains(wanted)) return starts;
  const app::GameKind game = app::parse_game(wanted);
  for (const auto& [name, stage] : stages::all_stages()) {
    if (stage->game == game && std::ranges::count(kStagesWithoutMonths, name) == 0) starts.push_back(name);
  }
  return starts;
}

int play(const bots::MonkeyRun& run, const std::filesystem::path& folder, char* program_name) {
  // Qt reads the platform while the application is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argument_count = 1;
  const QGuiApplication application(argument_count, &program_name);
  std::ofstream script(folder / kScriptFile);
  driver::Player player({.data_folder = folder / kDataFolder, .seed = run.seed});
  try {
    // Each line is flushed as it arrives, so the parent finds it even if the process dies next.
    // Each also restarts the alarm: 120 seconds without another line raise SIGALRM, which by
    // default ends the process.
    const int months = bots::play_at_random(player, run, [&script](const std::string& line) {
      script << line << std::endl;
      ::alarm(kLongestActionSeconds);
    });
    std::cerr << fmt::format("{}, seed {}: {} actions, {} months\n", run.start, run.seed, run.actions, months);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n' << player.screen();
    return EXIT_FAILURE;
  }
}

// In a process of its own, so that the script outlives a crash, a hang or a sanitizer's report.
bool survives(const bots::MonkeyRun& run, const std::filesystem::path& saves, char* program_name) {
  const fakes::TemporaryFolder folder;
  if (run.loads) std::filesystem::copy(saves, folder.path() / kDataFolder);
  const pid_t child = ::fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    ::setenv("TMPDIR", folder.path().c_str(), 1);  // a crash leaves its data folder behind
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 0);
    // std::exit() does not destroy the locals of this function, so the child leaves the temporary
    // folder to the parent, which may still need the script.
    std::exit(play(run, folder.path(), program_name));
  }
  int status = 0;
  if (::waitpid(child, &status, 0) == child && status == 0) return true;
  const char* how = WIFSIGNALED(status) ? ::strsignal(WTERMSIG(status)) : "Failed";
  const char* data_option = run.loads ? " --data-dir COPY_OF_DATA_FOLDER" : "";
  std::cout << fmt::format("# {}: {}. Replay with: scripts/drive --seed {}{} FILE\n", run.start, how, run.seed,
                           data_option)
            << engine::read_file(folder.path() / kScriptFile).value_or("") << std::flush;
  return false;
}

std::int64_t number(const char* word) {
  // An empty result compares less than 0, so a word that is no number fails the same test as 0 or
  // -5.
  if (const auto value = engine::parse_integer(word); value > 0) return *value;
  throw app::UsageError(fmt::format("{} is not a positive number", word));
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 2 || argc > 5) throw app::UsageError("name a game or a stage");
    const std::filesystem::path saves = argc > 4 ? argv[4] : "";
    const std::vector<std::string> starts = saves.empty() ? starts_for(argv[1]) : std::vector<std::string>{argv[1]};
    std::int64_t left = argc > 2 ? number(argv[2]) : kActionsPerRun * std::ssize(starts);
    bool all_survived = true;
    // A budget of 2500 makes runs of 1000, 1000 and 500 actions. number() refuses values below 1,
    // so seed - 1 below cannot wrap.
    for (std::uint64_t seed = argc > 3 ? number(argv[3]) : 1; left > 0; ++seed, left -= kActionsPerRun) {
      const int actions = static_cast<int>(std::min<std::int64_t>(left, kActionsPerRun));
      // The seed alone picks the start: with 3 starts, seed 5 takes index 4 % 3 = 1. The &= still
      // calls survives() after a failure, so later runs go ahead.
      all_survived &= survives({starts.at((seed - 1) % starts.size()), seed, actions, !saves.empty()}, saves, argv[0]);
    }
    return all_survived ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n' << kUsage;
    return 2;
  }
}
