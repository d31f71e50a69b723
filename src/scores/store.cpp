#include "scores/store.h"

#include <sqlite3.h>

namespace scores {
namespace {

constexpr int kBusyMilliseconds = 5000;

// With a write-ahead log, a finished transaction survives the death of the process. A rank is a count over the
// ranking's index, so the page cache, 32 MiB for this connection alone, holds a large ranking's index whole.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA cache_size = -32768;
  CREATE TABLE IF NOT EXISTS entries (
    serial INTEGER PRIMARY KEY, campaign INTEGER NOT NULL, game INTEGER NOT NULL, ranking INTEGER NOT NULL,
    value INTEGER NOT NULL, headline TEXT NOT NULL, detail TEXT NOT NULL, UNIQUE (campaign, game, ranking));
  CREATE INDEX IF NOT EXISTS by_rank ON entries (campaign, ranking, value DESC);
)";

void execute(sqlite3* database, const char* sql) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw StoreError(sqlite3_errmsg(database));
}

class Query {
 public:
  // The texts must outlive the query.
  template <class... Values>
  Query(sqlite3* database, const char* sql, const Values&... values) : database_(database) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK);
    statement_.reset(statement);
    int position = 0;
    (check(bind(++position, values) == SQLITE_OK), ...);
  }

  // False when there is no further row.
  bool step() {
    const int result = sqlite3_step(statement_.get());
    check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
  }

  std::int64_t number(int column) const { return sqlite3_column_int64(statement_.get(), column); }
  std::string text(int column) const {
    return reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  }

 private:
  int bind(int position, std::int64_t value) { return sqlite3_bind_int64(statement_.get(), position, value); }
  int bind(int position, common::Ranking ranking) { return bind(position, static_cast<std::int64_t>(ranking)); }
  int bind(int position, const std::string& text) {
    return sqlite3_bind_text(statement_.get(), position, text.c_str(), -1, nullptr);
  }
  void check(bool succeeded) const {
    if (!succeeded) throw StoreError(sqlite3_errmsg(database_));
  }

  sqlite3* database_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace

Store::Store(const std::filesystem::path& file) : database_(nullptr, sqlite3_close) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open(file.c_str(), &database);
  database_.reset(database);
  if (result != SQLITE_OK) throw StoreError(sqlite3_errstr(result));
  sqlite3_busy_timeout(database, kBusyMilliseconds);
  execute(database, kSchema);
}

std::int64_t Store::replace(int campaign, std::int64_t game_id, const std::vector<Entry>& entries) {
  sqlite3* database = database_.get();
  execute(database, "BEGIN IMMEDIATE");
  try {
    Query(database, "DELETE FROM entries WHERE campaign = ? AND game = ?", campaign, game_id).step();
    for (const Entry& entry : entries) {
      Query(database, "INSERT INTO entries VALUES (NULL, ?, ?, ?, ?, ?, ?)", campaign, game_id, entry.ranking,
            entry.value, entry.headline, entry.detail)
          .step();
    }
    const std::int64_t rank = rank_of_newest(campaign, entries.front());
    execute(database, "COMMIT");
    return rank;
  } catch (const StoreError&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<Entry> Store::read(int campaign, common::Ranking ranking, int skipped, int count) {
  Query page(database_.get(),
             "SELECT value, headline, detail FROM entries WHERE campaign = ? AND ranking = ? "
             "ORDER BY value DESC, serial LIMIT ? OFFSET ?",
             campaign, ranking, count, skipped);
  std::vector<Entry> entries;
  while (page.step()) entries.push_back({ranking, page.number(0), page.text(1), page.text(2)});
  return entries;
}

// The newest entry is the last among its equals.
std::int64_t Store::rank_of_newest(int campaign, const Entry& entry) {
  Query count(database_.get(), "SELECT count(*) FROM entries WHERE campaign = ? AND ranking = ? AND value >= ?",
              campaign, entry.ranking, entry.value);
  count.step();
  return count.number(0);
}

}  // namespace scores
