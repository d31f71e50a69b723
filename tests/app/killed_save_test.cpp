/*
 * Kills a process in the middle of saving a hundred times for each of two games, and checks that
 * what is left on disk always loads as the state before the save or the one after it. A forked
 * child does the save while the parent watches the folder, waits a random moment after the first
 * change and sends SIGKILL. The parent then loads the files itself and goes on from whatever it
 * found, so damage left by one kill would show up in later rounds. A money figure that differs
 * between saves tells which state was loaded.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "company_core/rules/saves.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "label_core/rules/saves.h"
#include "support/company_fixture.h"
#include "support/label_fixture.h"

namespace {

constexpr int kKills = 100;

// Most of a save is spent encoding, when death can do no harm. So the delay counts from the first change on disk.
void kill_while_saving(const std::filesystem::path& folder, std::chrono::microseconds delay,
                       const std::function<bool()>& save) {
  // The watch has to exist before the fork. Set up later, it could miss the child's first change,
  // and the poll would wait for nothing.
  pollfd changes{.fd = ::inotify_init1(IN_CLOEXEC), .events = POLLIN};
  ASSERT_GE(::inotify_add_watch(changes.fd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVE), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child saves from its own copy of the memory, so the parent's game is untouched. _exit
  // leaves out the exit handlers and static destructors that the child inherited from the test
  // program.
  if (child == 0) ::_exit(save() ? EXIT_SUCCESS : EXIT_FAILURE);

  EXPECT_EQ(::poll(&changes, 1, 60'000), 1) << "nothing was written";
  const auto moment = std::chrono::steady_clock::now() + delay;
  while (std::chrono::steady_clock::now() < moment) continue;  // a sleep would overshoot
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(changes.fd);
  // A fast save may end before the signal, which gives status 0. A save that returns false exits
  // with a failure status and fails here, as does a crash.
  EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << "status " << status;
}

// Whatever the moment of death, the preferences file reads well, and keeps what the other game stored.
void expect_sound_preferences(const std::filesystem::path& folder, int kill) {
  engine::Preferences preferences(folder / "preferences.txt");
  EXPECT_FALSE(preferences.take_trouble()) << "after kill " << kill;
  EXPECT_EQ(preferences.get("C4"), 1) << "after kill " << kill;
  std::error_code ignored;
  int drafts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    drafts += entry.path().filename().string().find(".tmp.") != std::string::npos;
  }
  EXPECT_LE(drafts, 1) << "drafts of killed saves pile up, after kill " << kill;
}

// The cash tells one state from the next.
void expect_old_or_new_state(const std::filesystem::path& folder, const std::function<std::int64_t&()>& cash,
                             const std::function<bool()>& save, const std::function<bool()>& load) {
  ASSERT_TRUE(save());
  engine::Random random(1);
  for (int kill = 0; kill < kKills; ++kill) {
    // The child inherits the raised figure, so with 500 in the file it tries to save 501, and the
    // load below may give either one.
    const std::int64_t old_cash = cash()++;
    const int longest_delay = 1 << (kill % 15);  // up to 16 ms, since disks differ so much
    kill_while_saving(folder, std::chrono::microseconds(random.below(0, longest_delay)), save);
    // Cleared so that the check cannot pass on the figure that memory still held if the load did
    // not fill it in.
    cash() = 0;
    ASSERT_TRUE(load()) << "after kill " << kill;
    ASSERT_TRUE(cash() == old_cash || cash() == old_cash + 1) << "after kill " << kill;
    expect_sound_preferences(folder, kill);
  }
}

using KilledLabel = support::LabelFixture;
using KilledCompany = support::CompanyFixture;

TEST_F(KilledLabel, LoadsAsTheOldStateOrTheNew) {
  ASSERT_TRUE(game.preferences().set("C4", 1));
  expect_old_or_new_state(
      platform.folder.path(), [this]() -> auto& { return game.label().cash; }, [this] { return label::save(game, 0); },
      [this] { return label::WCZYTAJ(game, 0); });
}

// Saves go to each slot in turn, and the start card must name the newest game that the file holds.
TEST_F(KilledCompany, LoadsAsTheOldStateOrTheNewAndTheStartCardAgrees) {
  ASSERT_TRUE(game.preferences().set("C4", 1));
  std::array<company::Money, company::SaveLoad::kSlots> in_slot{};
  for (int slot = 0; slot < company::SaveLoad::kSlots; ++slot) {
    ASSERT_TRUE(company::SaveLoad(game).Save(slot));
    // Records what the slot now holds, then raises the money so that no two slots hold the same
    // figure.
    in_slot.at(static_cast<std::size_t>(slot)) = state.money++;
  }
  int last = company::SaveLoad::kSlots - 1;
  engine::Random random(1);
  for (int kill = 0; kill < kKills; ++kill) {
    const int slot = kill % company::SaveLoad::kSlots;
    const company::Money wanted = state.money;
    // The bound doubles from 1 to 16,384 microseconds over 15 kills and starts again, so short
    // delays are tried as often as long ones.
    const int longest_delay = 1 << (kill % 15);
    kill_while_saving(platform.folder.path(), std::chrono::microseconds(random.below(0, longest_delay)),
                      [&] { return company::SaveLoad(game).Save(slot); });
    // The child wrote the preferences from its own process, so the object in this one is out of
    // date until the file is read again.
    platform.services.preferences = engine::Preferences(platform.services.preferences.file());  // as a new start
    company::SaveLoad file(game);
    ASSERT_EQ(file.savedGames().size(), company::SaveLoad::kSlots);
    const company::Money money = file.savedGames().at(static_cast<std::size_t>(slot)).money;
    ASSERT_TRUE(money == wanted || money == in_slot.at(static_cast<std::size_t>(slot))) << "after kill " << kill;
    const bool saved = money == wanted;
    // A save that did not get through leaves the earlier slot as the newest.
    last = saved ? slot : last;
    ASSERT_EQ(file.last_slot(), last) << "after kill " << kill << ", which " << (saved ? "saved" : "did not save")
                                      << "; the preferences say\n"
                                      << engine::read_file(platform.services.preferences.file()).value_or("");
    ASSERT_TRUE(file.restore(last)) << "after kill " << kill;
    expect_sound_preferences(platform.folder.path(), kill);
    if (saved) in_slot.at(static_cast<std::size_t>(slot)) = wanted;
    // The newest slot holds the highest figure, so adding to it gives a sum that no slot has yet.
    // Without that, a finished save could not be told from one that never happened.
    state.money = in_slot.at(static_cast<std::size_t>(last)) + 1'000;
  }
}

}  // namespace
