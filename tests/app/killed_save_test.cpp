#include <gtest/gtest.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

#include "company_core/rules/saves.h"
#include "label_core/rules/saves.h"
#include "support/company_fixture.h"
#include "support/label_fixture.h"

namespace {

constexpr int kKills = 100;

// Most of a save is spent encoding, when death can do no harm. So the delay counts from the first change on disk.
void kill_while_saving(const std::filesystem::path& folder, std::chrono::microseconds delay,
                       const std::function<bool()>& save) {
  pollfd changes{.fd = ::inotify_init1(IN_CLOEXEC), .events = POLLIN};
  ASSERT_GE(::inotify_add_watch(changes.fd, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE | IN_MOVE), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(save() ? EXIT_SUCCESS : EXIT_FAILURE);

  EXPECT_EQ(::poll(&changes, 1, 60'000), 1) << "nothing was written";
  const auto moment = std::chrono::steady_clock::now() + delay;
  while (std::chrono::steady_clock::now() < moment) continue;  // a sleep would overshoot
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(changes.fd);
  EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << "status " << status;
}

// The cash tells one state from the next.
void expect_old_or_new_state(const std::filesystem::path& folder, const std::function<std::int64_t&()>& cash,
                             const std::function<bool()>& save, const std::function<bool()>& load) {
  ASSERT_TRUE(save());
  engine::Random random(1);
  for (int kill = 0; kill < kKills; ++kill) {
    const std::int64_t old_cash = cash()++;
    const int longest_delay = 1 << (kill % 15);  // up to 16 ms, since disks differ so much
    kill_while_saving(folder, std::chrono::microseconds(random.below(0, longest_delay)), save);
    cash() = 0;
    ASSERT_TRUE(load()) << "after kill " << kill;
    ASSERT_TRUE(cash() == old_cash || cash() == old_cash + 1) << "after kill " << kill;
  }
}

using KilledLabel = support::LabelFixture;
using KilledCompany = support::CompanyFixture;

TEST_F(KilledLabel, LoadsAsTheOldStateOrTheNew) {
  expect_old_or_new_state(
      platform.folder.path(), [this]() -> auto& { return game.label().cash; }, [this] { return label::save(game, 0); },
      [this] { return label::WCZYTAJ(game, 0); });
}

TEST_F(KilledCompany, LoadsAsTheOldStateOrTheNew) {
  // Until the file is full, a save takes a new slot.
  for (int slot = 1; slot < company::SaveLoad::kSlots; ++slot) ASSERT_TRUE(company::SaveLoad(game).Save(slot));
  const auto slot = company::SaveLoad::kSlots - 1;
  expect_old_or_new_state(
      platform.folder.path(), [this]() -> auto& { return state.money; },
      [&] { return company::SaveLoad(game).Save(slot); }, [&] { return company::SaveLoad(game).restore(slot); });
}

}  // namespace
