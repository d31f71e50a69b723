#include "scores/store.h"

#include <fmt/core.h>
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
using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Database opened(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  sqlite3_busy_timeout(database, 5000);
  return {database, sqlite3_close};
}

void run(sqlite3* database, const std::string& sql) {
  ASSERT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sql << ": " << sqlite3_errmsg(database);
}

// What SQL holds of a ranking, in the order of its pages, as each page's first line shows it.
std::vector<std::string> ranked_by_sql(sqlite3* database, int campaign, Ranking ranking) {
  sqlite3_stmt* made = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(database,
                               "SELECT value, headline FROM entries WHERE campaign = ? AND ranking = ? "
                               "ORDER BY value DESC, serial",
                               -1, &made, nullptr),
            SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(made, sqlite3_finalize);
  sqlite3_bind_int(made, 1, campaign);
  sqlite3_bind_int(made, 2, static_cast<int>(ranking));
  std::vector<std::string> ranked;
  while (sqlite3_step(made) == SQLITE_ROW) {
    ranked.push_back(fmt::format("{} {}", sqlite3_column_int64(made, 0),
                                 reinterpret_cast<const char*>(sqlite3_column_text(made, 1))));
  }
  return ranked;
}

std::vector<std::string> ranked_by_store(Store& store, int campaign, Ranking ranking, int skipped, int count) {
  std::vector<std::string> ranked;
  for (const Entry& entry : store.read(campaign, ranking, skipped, count)) {
    ranked.push_back(fmt::format("{} {}", entry.value, entry.headline));
  }
  return ranked;
}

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
      // A trigger dropped for a while: the row written meanwhile goes unnoted, though the one removed beside it is.
      {"BEGIN; DROP TRIGGER entry_inserted; INSERT INTO entries (campaign, game, owner, ranking, value, headline, "
       "detail) VALUES (0, 9, x'01', 0, 9999998, 'Unnoted', ''); DELETE FROM entries WHERE game = 4200; "
       "CREATE TRIGGER entry_inserted AFTER INSERT ON entries BEGIN INSERT INTO changes (serial) VALUES (new.serial); "
       "END; COMMIT",
       false},
      {"VACUUM", false},
      {"DELETE FROM changes; UPDATE entries SET value = 0 WHERE game = 3005", false},
      // Emptied again, and noted anew past the numbers of the changes already read.
      {"DELETE FROM changes; DELETE FROM entries WHERE game BETWEEN 4000 AND 4100", false},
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
      // Reading every entry again would take about as long as opening did; a busy machine can slow one of the two
      // several times over, so the catching up only has to stay well below that.
      if (noted && value == -1) {
        EXPECT_LT(Clock::now() - asked, reading_all / 4) << sql;
      }
      EXPECT_EQ(rank, rank_of(probe)) << sql << " at " << value;
    }
  }
}

// Many uploads into one ranking, each ranked as a plain count ranks it, while the places fill from the head, and the
// head then empties as its games fall to the foot; the first pages follow them.
TEST(ScoreStore, RanksAsACountDoesWhileTheHeadFillsAndEmpties) {
  constexpr int kGames = 1'200;
  const fakes::TemporaryFolder folder;
  Store store(folder.path() / "scores.sqlite");
  struct Held {
    std::int64_t value;
    int order;  // of its upload
    std::string name;
  };
  std::map<int, Held> held;  // by game
  int uploads = 0;
  const auto upload = [&](int game, std::int64_t value) {
    const std::string name = fmt::format("Label {} at {}", game, value);
    held[game] = {value, ++uploads, name};
    const std::int64_t rank = store.replace(0, game, Owner{}, {{Ranking::kLabels, value, name, "-"}});
    std::int64_t expected = 1;
    for (const auto& [other, place] : held) {
      expected += other != game && (place.value > value || (place.value == value && place.order < uploads));
    }
    ASSERT_EQ(rank, expected) << game << " at " << value;
  };
  for (int game = 0; game < kGames; ++game) upload(game, 1'000 + game);
  for (int game = kGames - 1; game >= kGames / 2; --game) upload(game, game % 3 == 0 ? 1'000 : -game);

  std::vector<Held> order;
  for (const auto& [game, place] : held) order.push_back(place);
  std::ranges::sort(order, [](const Held& one, const Held& other) {
    return one.value != other.value ? one.value > other.value : one.order < other.order;
  });
  std::vector<std::string> expected;
  for (std::size_t at = 0; at < 50; ++at) expected.push_back(fmt::format("{} {}", order[at].value, order[at].name));
  EXPECT_EQ(ranked_by_store(store, 0, Ranking::kLabels, 0, 50), expected);
}

// Files of the earlier schemas that kept an index of each ranking's order: every entry stays, pages show them in their
// order, and uploads rank among them.
TEST(ScoreFile, KeepsEveryEntryAndRankOfTheSchemasWithAnIndexOfRanks) {
  constexpr const char* kIndexedSchema = R"(
    CREATE TABLE entries (
      serial INTEGER PRIMARY KEY, campaign INTEGER NOT NULL, game INTEGER NOT NULL, owner BLOB NOT NULL,
      ranking INTEGER NOT NULL, value INTEGER NOT NULL, headline TEXT NOT NULL, detail TEXT NOT NULL,
      UNIQUE (campaign, game, owner, ranking));
    CREATE INDEX by_rank ON entries (campaign, ranking, value DESC);
  )";
  const struct {
    int version;
    const char* more;
  } files[] = {
      {2, ""},
      {3,
       "CREATE TABLE changes (id INTEGER PRIMARY KEY, serial INTEGER, campaign INTEGER, ranking INTEGER, "
       "value INTEGER);"},
  };
  for (const auto& [version, more] : files) {
    const fakes::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "scores.sqlite";
    const Database database = opened(file);
    run(database.get(),
        fmt::format("PRAGMA journal_mode = WAL; {}{} PRAGMA user_version = {};", kIndexedSchema, more, version));
    // Ties among them, and more labels than the pages show.
    for (int game = 0; game < 70; ++game) {
      run(database.get(), fmt::format("INSERT INTO entries VALUES (NULL, {0}, {1}, x'01', 0, {2}, 'Label {1}', ''), "
                                      "(NULL, {0}, {1}, x'01', 1, {3}, 'Album {1}', '')",
                                      game % 2, game, game * 37 % 50, -game));
    }
    const std::vector<std::string> labels = ranked_by_sql(database.get(), 0, Ranking::kLabels);
    {
      Store store(file);
      EXPECT_EQ(ranked_by_store(store, 0, Ranking::kLabels, 0, 50), std::vector(labels.begin(), labels.begin() + 35))
          << version;
      EXPECT_EQ(ranked_by_store(store, 1, Ranking::kAlbums, 0, 50), ranked_by_sql(database.get(), 1, Ranking::kAlbums))
          << version;
      // Tied with the first labels, and so below them.
      const std::int64_t top = std::stoll(labels.front());
      const auto tied =
          std::ranges::count_if(labels, [&](const std::string& label) { return std::stoll(label) == top; });
      EXPECT_EQ(store.replace(0, 1000, Owner{}, {{Ranking::kLabels, top, "New", "-"}}), tied + 1) << version;
    }
    sqlite3_stmt* made = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(database.get(), "SELECT count(*) FROM entries", -1, &made, nullptr), SQLITE_OK);
    sqlite3_step(made);
    EXPECT_EQ(sqlite3_column_int(made, 0), 141) << version;
    sqlite3_finalize(made);
  }
}

// Pages show what another program wrote without waiting for an upload, the first pages and those past them alike.
TEST(ScoreStore, PagesShowAnotherProgramsWritesWithoutAnUpload) {
  const fakes::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "scores.sqlite";
  Store store(file);
  for (int game = 0; game < 80; ++game) {
    store.replace(0, game, Owner{}, {{Ranking::kLabels, game % 30, fmt::format("Label {}", game), "-"}});
  }
  const Database outside = opened(file);
  run(outside.get(),
      "UPDATE entries SET value = 100, headline = 'Raised' WHERE game = 3; DELETE FROM entries WHERE game = 29;"
      "UPDATE entries SET headline = 'Renamed' WHERE game = 28");
  const std::vector<std::string> expected = ranked_by_sql(outside.get(), 0, Ranking::kLabels);
  ASSERT_EQ(expected.front(), "100 Raised");
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(3);
  while (ranked_by_store(store, 0, Ranking::kLabels, 0, 10).front() != expected.front() && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(ranked_by_store(store, 0, Ranking::kLabels, 0, 50), std::vector(expected.begin(), expected.begin() + 50));
  EXPECT_EQ(ranked_by_store(store, 0, Ranking::kLabels, 45, 100), std::vector(expected.begin() + 45, expected.end()));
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
