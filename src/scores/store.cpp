#include "scores/store.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <fmt/core.h>
#include <sqlite3.h>

#include <exception>
#include <map>
#include <utility>

namespace scores {
namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr int kSchemaVersion = 2;
// Uploads between two copies of the log into the file. The copy waits for the disk, so it runs on a thread of its own
// rather than within an upload.
constexpr int kCommitsPerCheckpoint = 1000;

// With a write-ahead log, a finished transaction survives the death of the process, and pages are read while an
// upload is written. An entry belongs to its game's id and owner together.
constexpr const char* kSchema = R"(
  CREATE TABLE entries (
    serial INTEGER PRIMARY KEY, campaign INTEGER NOT NULL, game INTEGER NOT NULL, owner BLOB NOT NULL,
    ranking INTEGER NOT NULL, value INTEGER NOT NULL, headline TEXT NOT NULL, detail TEXT NOT NULL,
    UNIQUE (campaign, game, owner, ranking));
  CREATE INDEX by_rank ON entries (campaign, ranking, value DESC);
)";

// Files of the first schema keyed an entry by the game's id alone, and held the streams' counts as they are. Their
// entries pass to an owner that no secret hashes to, so they stay, and no upload can replace them.
constexpr const char* kFromFirstSchema = R"(
  ALTER TABLE entries RENAME TO first_entries;
  DROP INDEX by_rank;
)";
constexpr const char* kCopyFirstEntries = R"(
  INSERT INTO entries SELECT serial, campaign, game, x'', ranking,
    CASE ranking WHEN 3 THEN max(value, 0) - 9223372036854775807 - 1 ELSE value END, headline, detail
  FROM first_entries;
  DROP TABLE first_entries;
)";

// By value, the largest first, and among equals by the order of their upload.
struct Place {
  std::int64_t value;
  std::int64_t serial;
  bool operator<(const Place& other) const {
    return value != other.value ? value > other.value : serial < other.serial;
  }
};

using Places = __gnu_pbds::tree<Place, __gnu_pbds::null_type, std::less<>, __gnu_pbds::rb_tree_tag,
                                __gnu_pbds::tree_order_statistics_node_update>;

// The file's own name is left as it is, and the folders above it are resolved, since SQLite refuses a link anywhere
// in the path that it is given.
std::filesystem::path with_folder_resolved(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path folder =
      std::filesystem::weakly_canonical(file.has_parent_path() ? file.parent_path() : ".", error);
  return error ? file : folder / file.filename();
}

}  // namespace

// One connection with its prepared statements. Used by one thread at a time.
class Store::Connection {
 public:
  // A link in the file's place is never followed, or it could have a file made or written anywhere: it is refused like
  // any file that cannot be opened.
  Connection(const std::filesystem::path& file, int flags) {
    sqlite3* database = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &database, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    database_.reset(database);
    if (result != SQLITE_OK) {
      const bool link = database && sqlite3_extended_errcode(database) == SQLITE_CANTOPEN_SYMLINK;
      throw StoreError(fmt::format("The rankings file {} cannot be opened: {}.", file.string(),
                                   link                  ? "it is a symbolic link"
                                   : database != nullptr ? sqlite3_errmsg(database)
                                                         : sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(database, kBusyMilliseconds);
  }

  void execute(const char* sql) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
  }

  // Copies what it can of the log into the file, without waiting for readers or the writer.
  void checkpoint() {
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }

  bool in_transaction() const { return sqlite3_get_autocommit(database_.get()) == 0; }

  // Ends the open transaction, if there is one, with nothing written.
  void roll_back() { sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

  // The texts and blobs bound must outlive the query.
  class Query {
   public:
    template <class... Values>
    Query(Connection& connection, const char* sql, const Values&... values)
        : connection_(connection), statement_(connection.prepared(sql)) {
      int position = 0;
      (check(bind(++position, values) == SQLITE_OK), ...);
    }
    ~Query() {
      sqlite3_reset(statement_);
      sqlite3_clear_bindings(statement_);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // False when there is no further row.
    bool step() {
      const int result = sqlite3_step(statement_);
      check(result == SQLITE_ROW || result == SQLITE_DONE);
      return result == SQLITE_ROW;
    }

    std::int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string text(int column) const {
      const unsigned char* text = sqlite3_column_text(statement_, column);
      return text ? reinterpret_cast<const char*>(text) : "";
    }

   private:
    int bind(int position, std::int64_t value) { return sqlite3_bind_int64(statement_, position, value); }
    int bind(int position, int value) { return bind(position, static_cast<std::int64_t>(value)); }
    int bind(int position, common::Ranking ranking) { return bind(position, static_cast<std::int64_t>(ranking)); }
    int bind(int position, const std::string& text) {
      return sqlite3_bind_text(statement_, position, text.data(), static_cast<int>(text.size()), nullptr);
    }
    int bind(int position, const Owner& owner) {
      return sqlite3_bind_blob(statement_, position, owner.data(), static_cast<int>(owner.size()), nullptr);
    }
    void check(bool succeeded) const {
      if (!succeeded) connection_.fail();
    }

    Connection& connection_;
    sqlite3_stmt* statement_;
  };

  std::int64_t number(const char* sql) {
    Query query(*this, sql);
    query.step();
    return query.number(0);
  }

  [[noreturn]] void fail() const { throw StoreError(sqlite3_errmsg(database_.get())); }

 private:
  sqlite3_stmt* prepared(const char* sql) {
    auto& statement = statements_[sql];
    if (!statement) {
      sqlite3_stmt* made = nullptr;
      if (sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &made, nullptr) != SQLITE_OK) fail();
      statement.reset(made);
    }
    return statement.get();
  }

  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
  struct Finalized : Statement {
    Finalized() : Statement(nullptr, sqlite3_finalize) {}
  };

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
  std::map<const char*, Finalized> statements_;  // by the address of their text, which is a literal
};

// Every ranking's places in memory, so that a rank is found in logarithmic time. Built from the file when it opens,
// and again when another program has written to it.
struct Store::Ranks {
  std::map<std::pair<int, common::Ranking>, Places> by_campaign;
  std::int64_t data_version = 0;

  void build(Connection& writer) {
    by_campaign.clear();
    Connection::Query all(writer, "SELECT campaign, ranking, value, serial FROM entries");
    while (all.step()) {
      by_campaign[{static_cast<int>(all.number(0)), static_cast<common::Ranking>(all.number(1))}].insert(
          {all.number(2), all.number(3)});
    }
    data_version = writer.number("PRAGMA data_version");
  }
};

Store::Store(const std::filesystem::path& file)
    : file_(with_folder_resolved(file)),
      writer_(std::make_unique<Connection>(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)),
      ranks_(std::make_unique<Ranks>()) {
  writer_->execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = "
      "-65536;");
  writer_->execute("BEGIN IMMEDIATE");
  try {
    const std::int64_t version = writer_->number("PRAGMA user_version");
    if (version > kSchemaVersion) throw StoreError("The rankings file comes from a newer version of the server.");
    if (version < kSchemaVersion) {
      const bool first_schema = writer_->number("SELECT count(*) FROM sqlite_master WHERE name = 'entries'") > 0;
      if (first_schema) writer_->execute(kFromFirstSchema);
      writer_->execute(kSchema);
      if (first_schema) writer_->execute(kCopyFirstEntries);
      writer_->execute("PRAGMA user_version = 2");
    }
    ranks_->build(*writer_);
    writer_->execute("COMMIT");
  } catch (const StoreError&) {
    writer_->roll_back();
    throw;
  }
  checkpointer_ = std::jthread([this](const std::stop_token& stop) { checkpoint(stop); });
}

void Store::checkpoint(const std::stop_token& stop) {
  try {
    Connection copier(file_, SQLITE_OPEN_READWRITE);
    while (!stop.stop_requested()) {
      {
        std::unique_lock lock(checkpoint_mutex_);
        if (!checkpoint_due_.wait(lock, stop, [this] { return commits_ >= kCommitsPerCheckpoint; })) break;
        commits_ = 0;
      }
      copier.checkpoint();
    }
  } catch (const StoreError&) {
    // Without copies the log only grows; the entries in it are as safe.
  }
}

Store::~Store() = default;

// One game's upload, on its caller's stack while it waits.
struct Store::Upload {
  int campaign;
  std::int64_t game_id;
  const Owner& owner;
  const std::vector<Entry>& entries;
  std::vector<std::pair<common::Ranking, Place>> removed;
  std::vector<std::pair<common::Ranking, Place>> added;
  std::int64_t rank = 0;
  std::exception_ptr failure;
  bool done = false;
  bool leads = false;  // its caller writes the next transaction
  std::condition_variable woken;
};

std::int64_t Store::replace(int campaign, std::int64_t game_id, const Owner& owner, const std::vector<Entry>& entries) {
  if (entries.empty()) throw StoreError("An upload holds at least one entry.");
  Upload upload{campaign, game_id, owner, entries};
  std::unique_lock lock(queue_mutex_);
  queued_.push_back(&upload);
  if (std::exchange(writing_, true)) upload.woken.wait(lock, [&] { return upload.done || upload.leads; });
  if (!upload.done) {
    const std::vector<Upload*> uploads = std::exchange(queued_, {});
    lock.unlock();
    write(uploads);
    lock.lock();
    // Each waiter is woken under the lock, for once it sees itself done its upload is gone.
    for (Upload* written : uploads) {
      written->done = true;
      if (written != &upload) written->woken.notify_one();
    }
    writing_ = !queued_.empty();
    if (writing_) {
      queued_.front()->leads = true;
      queued_.front()->woken.notify_one();
    }
  }
  if (upload.failure) std::rethrow_exception(upload.failure);
  return upload.rank;
}

// Writes the uploads in one transaction, each in a savepoint of its own so that a failing one leaves the others, and
// then ranks each in turn as if it had been written alone. The caller holds the writer.
void Store::write(const std::vector<Upload*>& uploads) noexcept {
  Connection& writer = *writer_;
  try {
    writer.execute("BEGIN IMMEDIATE");
    try {
      if (writer.number("PRAGMA data_version") != ranks_->data_version) ranks_->build(writer);
      for (Upload* upload : uploads) {
        writer.execute("SAVEPOINT upload");
        try {
          Connection::Query old(writer,
                                "DELETE FROM entries WHERE campaign = ? AND game = ? AND owner = ? "
                                "RETURNING ranking, value, serial",
                                upload->campaign, upload->game_id, upload->owner);
          while (old.step()) {
            upload->removed.push_back({static_cast<common::Ranking>(old.number(0)), {old.number(1), old.number(2)}});
          }
          for (const Entry& entry : upload->entries) {
            Connection::Query insert(writer, "INSERT INTO entries VALUES (NULL, ?, ?, ?, ?, ?, ?, ?) RETURNING serial",
                                     upload->campaign, upload->game_id, upload->owner, entry.ranking, entry.value,
                                     entry.headline, entry.detail);
            insert.step();
            upload->added.push_back({entry.ranking, {entry.value, insert.number(0)}});
          }
          writer.execute("RELEASE upload");
        } catch (const StoreError&) {
          upload->failure = std::current_exception();
          // Some errors end the whole transaction, and with it the uploads written before this one.
          if (writer.in_transaction()) {
            writer.execute("ROLLBACK TO upload; RELEASE upload");
          } else {
            throw;
          }
        }
      }
      writer.execute("COMMIT");
    } catch (...) {
      writer.roll_back();
      throw;
    }
  } catch (...) {
    for (Upload* upload : uploads) {
      if (!upload->failure) upload->failure = std::current_exception();
    }
    return;
  }
  {
    const std::scoped_lock lock(checkpoint_mutex_);
    commits_ += static_cast<int>(uploads.size());
    if (commits_ >= kCommitsPerCheckpoint) checkpoint_due_.notify_one();
  }
  for (Upload* upload : uploads) {
    if (upload->failure) continue;
    const int campaign = upload->campaign;
    for (const auto& [ranking, place] : upload->removed) ranks_->by_campaign[{campaign, ranking}].erase(place);
    for (const auto& [ranking, place] : upload->added) ranks_->by_campaign[{campaign, ranking}].insert(place);
    const auto& [ranking, newest] = upload->added.front();
    upload->rank = static_cast<std::int64_t>(ranks_->by_campaign[{campaign, ranking}].order_of_key(newest)) + 1;
  }
}

std::vector<Entry> Store::read(int campaign, common::Ranking ranking, int skipped, int count) {
  std::unique_ptr<Connection> reader = take_reader();
  std::vector<Entry> entries;
  {
    Connection::Query page(*reader,
                           "SELECT value, headline, detail FROM entries WHERE campaign = ? AND ranking = ? "
                           "ORDER BY value DESC, serial LIMIT ? OFFSET ?",
                           campaign, ranking, count, skipped);
    while (page.step()) entries.push_back({ranking, page.number(0), page.text(1), page.text(2)});
  }
  give_back(std::move(reader));
  return entries;
}

bool Store::holds(int campaign, std::int64_t game_id, const Owner& owner) {
  std::unique_ptr<Connection> reader = take_reader();
  bool held = false;
  {
    Connection::Query entry(*reader, "SELECT 1 FROM entries WHERE campaign = ? AND game = ? AND owner = ? LIMIT 1",
                            campaign, game_id, owner);
    held = entry.step();
  }
  give_back(std::move(reader));
  return held;
}

// An idle reader, or a new one. A reader whose query failed is not given back.
std::unique_ptr<Store::Connection> Store::take_reader() {
  {
    const std::scoped_lock lock(readers_mutex_);
    if (!idle_readers_.empty()) {
      std::unique_ptr<Connection> reader = std::move(idle_readers_.back());
      idle_readers_.pop_back();
      return reader;
    }
  }
  auto reader = std::make_unique<Connection>(file_, SQLITE_OPEN_READWRITE);
  reader->execute("PRAGMA query_only = 1");
  return reader;
}

void Store::give_back(std::unique_ptr<Connection> reader) {
  const std::scoped_lock lock(readers_mutex_);
  idle_readers_.push_back(std::move(reader));
}

}  // namespace scores
