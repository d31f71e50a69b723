#include "scores/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <thread>

#include "fakes/fake_platform.h"

namespace scores {
namespace {

using common::Ranking;

// Uploads that come together are written together: each still gets the rank it would have had written alone, in the
// order they were written, and one that fails midway leaves nothing of itself and takes no other with it.
TEST(ScoreStore, RanksUploadsWrittenTogetherExactlyAndDropsOnlyTheOneThatFails) {
  constexpr int kClients = 8;
  constexpr int kEach = 30;
  const auto fails = [](int game) { return game % 7 == 3; };
  const fakes::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "scores.sqlite";
  std::map<std::int64_t, std::int64_t> ranks;  // by game
  {
    Store store(file);
    std::mutex mutex;
    std::vector<std::jthread> clients;
    for (int client = 0; client < kClients; ++client) {
      clients.emplace_back([&, client] {
        for (int game = client * kEach; game < (client + 1) * kEach; ++game) {
          std::vector<Entry> entries{{Ranking::kLabels, game % 5, "Label", "ALB: 1"},
                                     {Ranking::kAlbums, game, "Album", "Sold: 1"}};
          // A second entry in one ranking breaks the file's rule only after the first two are written.
          if (fails(game)) entries.push_back(entries.back());
          try {
            const std::int64_t rank = store.replace(0, game, Owner{}, entries);
            const std::scoped_lock lock(mutex);
            ranks[game] = rank;
          } catch (const StoreError&) {
            EXPECT_TRUE(fails(game)) << game;
          }
        }
      });
    }
  }

  sqlite3* opened = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
  struct Row {
    std::int64_t game, value, serial;
  };
  std::vector<Row> labels;
  sqlite3_stmt* made = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(opened, "SELECT game, value, serial, ranking FROM entries", -1, &made, nullptr),
            SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(made, sqlite3_finalize);
  int stored = 0;
  while (sqlite3_step(made) == SQLITE_ROW) {
    const Row row{sqlite3_column_int64(made, 0), sqlite3_column_int64(made, 1), sqlite3_column_int64(made, 2)};
    EXPECT_FALSE(fails(static_cast<int>(row.game))) << row.game;
    if (sqlite3_column_int(made, 3) == static_cast<int>(Ranking::kLabels)) labels.push_back(row);
    ++stored;
  }
  EXPECT_EQ(stored, 2 * static_cast<int>(ranks.size()));
  for (int game = 0; game < kClients * kEach; ++game) EXPECT_EQ(ranks.contains(game), !fails(game)) << game;

  // Written alone, an upload ranks below every label written before it with at least its value.
  for (const Row& mine : labels) {
    std::int64_t expected = 1;
    for (const Row& other : labels) expected += other.serial < mine.serial && other.value >= mine.value;
    EXPECT_EQ(ranks[mine.game], expected) << mine.game;
  }
}

// A link at the file's name would have the rankings made or written wherever it points: it is refused, dangling or not,
// while the folders above the file may be links.
TEST(ScoreStore, FollowsNoLinkInTheFilesPlace) {
  const fakes::TemporaryFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  const std::filesystem::path elsewhere = folder.path() / "elsewhere";
  std::filesystem::create_directories(data);
  std::filesystem::create_directories(elsewhere);
  Store(elsewhere / "sound.sqlite").replace(0, 1, Owner{}, {{Ranking::kLabels, 5, "Label", "ALB: 1"}});

  const std::filesystem::path file = data / "scores.sqlite";
  for (const char* target : {"made.sqlite", "sound.sqlite"}) {
    std::filesystem::remove(file);
    std::filesystem::create_symlink(elsewhere / target, file);
    EXPECT_THROW(Store{file}, StoreError) << target;
  }
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "made.sqlite"));

  std::filesystem::remove(file);
  std::filesystem::create_directory_symlink(data, folder.path() / "link");
  EXPECT_EQ(Store(folder.path() / "link" / "scores.sqlite").read(0, Ranking::kLabels, 0, 10).size(), 0);
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(file)));
}

}  // namespace
}  // namespace scores
