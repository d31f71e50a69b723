#include "scores/store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <thread>

#include "fakes/fake_platform.h"
#include "fakes/score_board.h"

namespace scores {
namespace {

using common::Ranking;
using Clock = std::chrono::steady_clock;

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

// Changes that another program makes to the file, as an operator might. After each, the ranks still equal SQL's count,
// and after each that the file notes, the next upload catches up with that alone rather than read every entry again.
TEST(ScoreStore, CatchesUpWithAnotherProgramsChanges) {
  constexpr int kGames = 50'000;
  const fakes::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "scores.sqlite";
  fakes::fill_board(file, kGames);
  sqlite3* opened = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> outside(opened, sqlite3_close);
  sqlite3_busy_timeout(opened, 5000);
  // As SQL counts it: the entries above an upload's label, and those equal to it that came first.
  sqlite3_stmt* made = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(opened,
                               "SELECT count(*) + 1 FROM entries, (SELECT value AS mine, serial AS at FROM entries "
                               "WHERE campaign = 0 AND ranking = 0 AND game = ?) WHERE campaign = 0 AND ranking = 0 "
                               "AND (value > mine OR (value = mine AND serial < at))",
                               -1, &made, nullptr),
            SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> counted(made, sqlite3_finalize);
  const auto rank_of = [&](std::int64_t game) {
    sqlite3_bind_int64(made, 1, game);
    sqlite3_step(made);
    const std::int64_t rank = sqlite3_column_int64(made, 0);
    sqlite3_reset(made);
    return rank;
  };

  const struct {
    const char* sql;
    bool noted;  // by the file's own triggers
  } changes[] = {
      {"UPDATE entries SET value = value + 5000000 WHERE game = 17 AND ranking = 0", true},
      {"DELETE FROM entries WHERE game BETWEEN 100 AND 300", true},
      {"INSERT INTO entries (campaign, game, owner, ranking, value, headline, detail) "
       "VALUES (0, 7, x'01', 0, 9999999, 'Outside', ''), (0, 8, x'01', 0, 0, 'Outside', '')",
       true},
      // REPLACE removes the rows it replaces without their delete triggers.
      {"INSERT OR REPLACE INTO entries SELECT serial, campaign, game, owner, ranking, value + 3000000, headline, "
       "detail FROM entries WHERE game = 3000",
       true},
      {"INSERT OR REPLACE INTO entries (campaign, game, owner, ranking, value, headline, detail) "
       "SELECT campaign, game, owner, ranking, value - 2000000, 'Again', detail FROM entries WHERE game = 3001",
       true},
      {"UPDATE OR REPLACE entries SET game = 3003, owner = (SELECT owner FROM entries WHERE game = 3003 LIMIT 1) "
       "WHERE game = 3002",
       true},
      {"INSERT OR IGNORE INTO entries SELECT * FROM entries WHERE game = 3004", true},
      {"VACUUM", false},
      {"DELETE FROM changes; UPDATE entries SET value = 0 WHERE game = 3005", false},
  };
  // Opening reads every entry, as catching up with a few changes must not.
  const Clock::time_point opening = Clock::now();
  Store store(file);
  const Clock::duration reading_all = Clock::now() - opening;
  std::int64_t probe = -1;
  for (const auto& [sql, noted] : changes) {
    ASSERT_EQ(sqlite3_exec(opened, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    // Uploads at the foot, in the middle and near the head of the labels, each of a game of its own.
    for (const std::int64_t value : {-1LL, 5'000'000LL, 9'990'000LL}) {
      const Clock::time_point asked = Clock::now();
      const std::int64_t rank = store.replace(0, --probe, Owner{}, {{Ranking::kLabels, value, "Probe", "-"}});
      if (noted && value == -1) {
        EXPECT_LT(Clock::now() - asked, reading_all / 10) << sql;
      }
      EXPECT_EQ(rank, rank_of(probe)) << sql << " at " << value;
    }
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
