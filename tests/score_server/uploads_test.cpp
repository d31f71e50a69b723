#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "fakes/fake_platform.h"
#include "fakes/score_board.h"
#include "fakes/score_server.h"

// The server's own program under uploads that never pause, and beside another program that writes to its file.
namespace {

using fakes::Clock;
using fakes::Connection;
using namespace std::chrono_literals;
using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Database open(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  return {opened, sqlite3_close};
}

std::string upload(int game, std::int64_t score) {
  return fakes::post_request(common::upload_path(0), fakes::url_encoded(fakes::board_upload(game, score)));
}

// The games whose last score taken the file does not hold as their label's.
int missing(const std::filesystem::path& file, const std::map<int, std::int64_t>& taken) {
  const Database database = open(file);
  sqlite3_stmt* made = nullptr;
  sqlite3_prepare_v2(database.get(), "SELECT game, value FROM entries WHERE campaign = 0 AND ranking = 0", -1, &made,
                     nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> labels(made, sqlite3_finalize);
  std::map<int, std::int64_t> held;
  while (made != nullptr && sqlite3_step(made) == SQLITE_ROW) {
    held[sqlite3_column_int(made, 0)] = sqlite3_column_int64(made, 1);
  }
  return static_cast<int>(std::ranges::count_if(taken, [&](const auto& game) {
    const auto found = held.find(game.first);
    return found == held.end() || found->second != game.second;
  }));
}

int setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : otherwise;
}

// 8 clients upload without a pause, each to games of its own, and then the server gets SIGTERM. The log stays under
// its bound, the main file alone holds every upload taken within 5 s of it, and SIGTERM ends the server within a
// second with all of them in the file. SOAK_SECONDS and SOAK_LABELS make the run longer and the board larger.
TEST(ScoreSoak, KeepsTheLogShortAndTheFileCurrentAndLosesNothingOnSigterm) {
  constexpr int kUploaders = 8;
  constexpr double kLogBoundMb = 64;
  const std::chrono::seconds length(setting("SOAK_SECONDS", 4));
  const int games = setting("SOAK_LABELS", 10'000);
  const fakes::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "scores.sqlite";
  fakes::fill_board(file, games);
  fakes::ScoreServer server(file, 0, 60s);
  ASSERT_NE(server.port(), 0) << server.errors();

  std::mutex mutex;
  std::map<int, std::int64_t> taken;  // each game's last score
  Clock::time_point last_taken;
  double largest_log_mb = 0;
  {
    const std::jthread watch([&](const std::stop_token& stop) {
      for (std::error_code error; !stop.stop_requested(); std::this_thread::sleep_for(50ms)) {
        const auto size = std::filesystem::file_size(file.string() + "-wal", error);
        if (!error) largest_log_mb = std::max(largest_log_mb, static_cast<double>(size) / (1 << 20));
      }
    });
    std::vector<std::jthread> uploaders;
    for (int uploader = 0; uploader < kUploaders; ++uploader) {
      uploaders.emplace_back([&, uploader] {
        Connection connection(server.port());
        std::mt19937 random(uploader);
        const Clock::time_point end = Clock::now() + length;
        for (std::int64_t sent = 0; sent < 20'000 * length.count() && Clock::now() < end; ++sent) {
          const int game = 1 + uploader + kUploaders * static_cast<int>(random() % (games / kUploaders));
          const std::int64_t score = random() % 10'000'000;
          connection.send(upload(game, score));
          const fakes::Answer answer = connection.answer(10s);
          if (answer.status != 200) {
            ADD_FAILURE() << answer.status << ' ' << answer.text;
            return;
          }
          const std::scoped_lock lock(mutex);
          taken[game] = score;
          last_taken = Clock::now();
        }
      });
    }
  }
  ASSERT_FALSE(taken.empty());
  EXPECT_LT(largest_log_mb, kLogBoundMb);

  std::this_thread::sleep_until(last_taken + 5s);
  const std::filesystem::path copy = folder.path() / "main" / "scores.sqlite";
  std::filesystem::create_directory(copy.parent_path());
  std::filesystem::copy_file(file, copy);
  EXPECT_EQ(missing(copy, taken), 0) << "of " << taken.size() << ", in the main file alone";

  const Clock::time_point asked = Clock::now();
  EXPECT_EQ(server.end(1s), 0);
  EXPECT_LT(Clock::now() - asked, 1s);
  EXPECT_EQ(missing(file, taken), 0) << "of " << taken.size();
}

// Uploads wait for another program's write lock with their connections set aside, so that pages are read on every
// thread of the server meanwhile, and SIGTERM does not wait for the lock.
TEST(ScoreOutsideWriter, HoldsNoPageWhileUploadsWaitForItsLock) {
  constexpr int kWaiting = 40;  // more than the server has threads
  const fakes::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "scores.sqlite";
  fakes::fill_board(file, kWaiting);
  fakes::ScoreServer server(file);
  ASSERT_NE(server.port(), 0) << server.errors();
  const Database outside = open(file);

  ASSERT_EQ(sqlite3_exec(outside.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::vector<std::unique_ptr<Connection>> uploaders;
  for (int game = 1; game <= kWaiting; ++game) {
    uploaders.push_back(std::make_unique<Connection>(server.port()));
    uploaders.back()->send(upload(game, 1));
  }
  std::this_thread::sleep_for(300ms);
  for (int read = 0; read < 16; ++read) {
    Connection reader(server.port());
    const Clock::time_point asked = Clock::now();
    reader.send(fakes::get_request(common::page_path(0, common::Ranking::kLabels, 1)));
    EXPECT_EQ(reader.answer(1000ms).status, 200) << read;
    EXPECT_LT(Clock::now() - asked, 500ms) << read;
  }
  ASSERT_EQ(sqlite3_exec(outside.get(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  for (const auto& uploader : uploaders) EXPECT_EQ(uploader->answer(5000ms).status, 200);

  ASSERT_EQ(sqlite3_exec(outside.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (int game = 1; game <= 8; ++game) uploaders[game]->send(upload(game, 2));
  std::this_thread::sleep_for(300ms);
  const Clock::time_point asked = Clock::now();
  EXPECT_EQ(server.end(1s), 0);
  EXPECT_LT(Clock::now() - asked, 1s);
}

}  // namespace
