#include "scores/store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <exception>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace scores {
namespace {

constexpr int kBusyMilliseconds = 5000;
constexpr int kSchemaVersion = 4;
// Pages show the first places of a ranking, which the store keeps in memory with their texts.
constexpr std::size_t kLeadingPlaces = common::pages_of(common::Ranking::kLabels) * common::kEntriesOnAPage;
// How often the writer looks for other programs' changes while no upload comes.
constexpr auto kLookOutside = std::chrono::seconds(1);
// The log is copied into the file once this much is new in it, and at least once a second while anything is. When it
// holds kRestartBytes, the writer waits as long as kLongestStall for all of it to be copied, and the next transaction
// writes it from its beginning; the file of the log is cut back to kLogLimit should it have grown past it.
constexpr int kCopyBytes = 1 << 20;
constexpr int kRestartBytes = 48 << 20;
constexpr const char* kLogLimit = "PRAGMA journal_size_limit = 58720256";
constexpr auto kCopyInterval = std::chrono::seconds(1);
constexpr auto kLongestStall = std::chrono::milliseconds(200);
// Changes noted by other programs that the file keeps for other servers on it, and how many at most are caught up
// with one by one rather than by reading every entry again.
constexpr std::int64_t kKeptChanges = 10'000;
constexpr std::size_t kMostChanges = 100'000;

// With a write-ahead log, a finished transaction survives the death of the process, and the file is read while an
// upload is written. An entry belongs to its game's id and owner together. The order of a ranking is kept in memory
// alone: an index of it would cost each upload as much again as the rest of its writing. A table ordered by game
// would spare no page either, since entries are also found by serial: an index of serials is then the random page
// that the table is now, and the upload wrote more of the log.
constexpr const char* kSchema = R"(
  CREATE TABLE entries (
    serial INTEGER PRIMARY KEY, campaign INTEGER NOT NULL, game INTEGER NOT NULL, owner BLOB NOT NULL,
    ranking INTEGER NOT NULL, value INTEGER NOT NULL, headline TEXT NOT NULL, detail TEXT NOT NULL,
    UNIQUE (campaign, game, owner, ranking));
)";

// What other programs change in the entries is noted, so that the ranks in memory catch up with that alone: the
// serial of each row written, and the place of each row as it was before it changed or went, including those that a
// REPLACE may remove, since it removes them without their delete triggers. The server's own writer runs no triggers:
// it notes one row for each transaction, without a serial, which tells another server on the file to read it all.
constexpr const char* kChanges = R"(
  CREATE TABLE changes (id INTEGER PRIMARY KEY, serial INTEGER, campaign INTEGER, ranking INTEGER, value INTEGER);
  CREATE TRIGGER entry_inserted AFTER INSERT ON entries BEGIN
    INSERT INTO changes (serial) VALUES (new.serial);
  END;
  CREATE TRIGGER entry_deleted AFTER DELETE ON entries BEGIN
    INSERT INTO changes (serial, campaign, ranking, value) VALUES (old.serial, old.campaign, old.ranking, old.value);
  END;
  CREATE TRIGGER entry_updated AFTER UPDATE ON entries BEGIN
    INSERT INTO changes (serial, campaign, ranking, value) VALUES (old.serial, old.campaign, old.ranking, old.value);
    INSERT INTO changes (serial) VALUES (new.serial);
  END;
  CREATE TRIGGER entry_may_replace BEFORE INSERT ON entries BEGIN
    INSERT INTO changes (serial, campaign, ranking, value) SELECT serial, campaign, ranking, value FROM entries
      WHERE serial = new.serial
        OR (campaign = new.campaign AND game = new.game AND owner = new.owner AND ranking = new.ranking);
  END;
  CREATE TRIGGER entry_may_replace_on_update BEFORE UPDATE ON entries BEGIN
    INSERT INTO changes (serial, campaign, ranking, value) SELECT serial, campaign, ranking, value FROM entries
      WHERE serial <> old.serial AND (serial = new.serial
        OR (campaign = new.campaign AND game = new.game AND owner = new.owner AND ranking = new.ranking));
  END;
)";

// Files of the first schema keyed an entry by the game's id alone, and held the streams' counts as they are. Their
// entries pass to an owner that no secret hashes to, so they stay, and no upload can replace them.
constexpr const char* kFromFirstSchema = R"(
  ALTER TABLE entries RENAME TO first_entries;
  DROP INDEX IF EXISTS by_rank;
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

// The places of one ranking in order, in sorted blocks of a few hundred, with a Fenwick tree of the blocks' sizes: a
// place is found, added, removed or counted in a few cache lines, where a tree of single places misses the cache at
// most of its twenty levels.
class Places {
 public:
  // From places in order.
  void assign(std::vector<Place> sorted) {
    blocks_.clear();
    for (std::size_t first = 0; first < sorted.size(); first += kBlock) {
      const auto begin = sorted.begin() + static_cast<std::ptrdiff_t>(first);
      blocks_.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(std::min(kBlock, sorted.size() - first)));
    }
    recount();
  }

  bool empty() const { return blocks_.empty(); }

  // How many places rank before `place`.
  std::size_t order_of_key(const Place& place) const {
    if (blocks_.empty()) return 0;
    const std::size_t block = block_of(place);
    const std::vector<Place>& places = blocks_[block];
    return before(block) +
           static_cast<std::size_t>(std::lower_bound(places.begin(), places.end(), place) - places.begin());
  }

  void insert(const Place& place) {
    if (blocks_.empty()) {
      blocks_.push_back({place});
      return recount();
    }
    const std::size_t block = block_of(place);
    std::vector<Place>& places = blocks_[block];
    places.insert(std::lower_bound(places.begin(), places.end(), place), place);
    lasts_[block] = places.back();
    if (places.size() < 2 * kBlock) return add(block, 1);
    // A full block is cut in two.
    std::vector<Place> upper(places.begin() + kBlock, places.end());
    places.resize(kBlock);
    blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
    recount();
  }

  void erase(const Place& place) {
    if (blocks_.empty()) return;
    const std::size_t block = block_of(place);
    std::vector<Place>& places = blocks_[block];
    const auto found = std::lower_bound(places.begin(), places.end(), place);
    if (found == places.end() || place < *found) return;
    places.erase(found);
    if (!places.empty()) {
      lasts_[block] = places.back();
      return add(block, -1);
    }
    blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
    recount();
  }

  // Calls `visit` with each of the first `count` places, in order.
  template <class Visit>
  void visit_first(std::size_t count, Visit visit) const {
    for (const std::vector<Place>& places : blocks_) {
      for (const Place& place : places) {
        if (count-- == 0) return;
        visit(place);
      }
    }
  }

 private:
  static constexpr std::size_t kBlock = 256;

  // The block that holds `place`, or would hold it.
  std::size_t block_of(const Place& place) const {
    const auto found = std::lower_bound(lasts_.begin(), lasts_.end(), place);
    return found == lasts_.end() ? lasts_.size() - 1 : static_cast<std::size_t>(found - lasts_.begin());
  }

  // The places in the blocks before `block`.
  std::size_t before(std::size_t block) const {
    std::size_t places = 0;
    for (std::size_t at = block; at > 0; at &= at - 1) places += sums_[at - 1];
    return places;
  }

  void add(std::size_t block, int places) {
    for (std::size_t at = block + 1; at <= sums_.size(); at += at & (~at + 1)) {
      sums_[at - 1] += static_cast<std::size_t>(places);
    }
  }

  void recount() {
    lasts_.clear();
    sums_.assign(blocks_.size(), 0);
    for (std::size_t block = 0; block < blocks_.size(); ++block) {
      lasts_.push_back(blocks_[block].back());
      sums_[block] += blocks_[block].size();
      const std::size_t parent = block + ((block + 1) & (~block));
      if (parent < sums_.size()) sums_[parent] += sums_[block];
    }
  }

  std::vector<std::vector<Place>> blocks_;
  std::vector<Place> lasts_;       // the last place of each block
  std::vector<std::size_t> sums_;  // of the blocks' sizes, as a Fenwick tree
};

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
  // The same for one statement, kept prepared for the next time, with the values bound to it.
  template <class... Values>
  void run(const char* sql, const Values&... values);
  // The row that the last INSERT wrote.
  std::int64_t last_row() const { return sqlite3_last_insert_rowid(database_.get()); }

  // Waits for another program's lock as long as kBusyMilliseconds, unless `given_up` is set meanwhile; and runs no
  // triggers.
  void write_alone(const std::atomic<bool>& given_up) {
    sqlite3_busy_handler(
        database_.get(),
        [](void* flag, int tries) {
          if (tries >= kBusyMilliseconds || static_cast<const std::atomic<bool>*>(flag)->load()) return 0;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return 1;
        },
        const_cast<std::atomic<bool>*>(&given_up));
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  }

  // Copies what it can of the log into the file, without waiting for readers or the writer, and gives how many of
  // the log's frames the file now holds, or -1.
  int checkpoint() {
    int logged = 0;
    int copied = 0;
    const int result = sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    return result == SQLITE_OK ? copied : -1;
  }

  sqlite3* get() const { return database_.get(); }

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
    bool is_null(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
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

template <class... Values>
void Store::Connection::run(const char* sql, const Values&... values) {
  Query statement(*this, sql, values...);
  statement.step();
}

// Every ranking's places in memory, so that a rank is found in logarithmic time. Built from the file when it opens,
// and caught up with what other programs note of their changes to it.
// A leading place of a ranking with its entry's texts.
struct Led {
  Place place;
  std::string headline;
  std::string detail;
};
using Leading = std::vector<Led>;
using RankingKey = std::pair<int, common::Ranking>;

struct Store::Leaders {
  std::mutex mutex;
  std::map<RankingKey, std::shared_ptr<const Leading>> by_ranking;
};

struct Store::Ranks {
  std::map<RankingKey, Places> by_campaign;
  // A row of the changes past its id: the serial, campaign, ranking and value that it notes.
  using Note = std::array<std::optional<std::int64_t>, 4>;
  std::int64_t data_version = 0;
  std::int64_t seen = 0;  // the last change read or noted
  Note seen_note;         // what that change noted; nothing for the server's own
  // The leading places as last shown, and the rankings whose leading places may have changed since.
  std::map<RankingKey, std::shared_ptr<const Leading>> leading;
  std::set<RankingKey> changed;
  bool texts_changed = false;  // whether an entry may hold another text under the same serial

  // Notes a place that came or went, if it reaches into the leading places of its ranking.
  void moved(const RankingKey& key, const Place& place) {
    const auto found = leading.find(key);
    if (found == leading.end() || found->second->size() < kLeadingPlaces || !(found->second->back().place < place)) {
      changed.insert(key);
    }
  }

  void all_changed() {
    for (const auto& [key, places] : by_campaign) changed.insert(key);
    for (const auto& [key, led] : leading) changed.insert(key);
    texts_changed = true;
  }

  // Finds the leading places of each ranking that changed again, with their texts from `written`, from what was shown
  // before, or else from the file.
  void lead(Connection& writer, const std::map<std::int64_t, const Entry*>& written) {
    for (const RankingKey& key : changed) {
      const auto places = by_campaign.find(key);
      if (places == by_campaign.end() || places->second.empty()) {
        leading.erase(key);
        continue;
      }
      const auto shown = leading.find(key);
      const Leading* before = shown != leading.end() && !texts_changed ? shown->second.get() : nullptr;
      auto led = std::make_shared<Leading>();
      places->second.visit_first(kLeadingPlaces, [&](const Place& place) {
        if (const auto found = written.find(place.serial); found != written.end()) {
          return led->push_back({place, found->second->headline, found->second->detail});
        }
        if (before != nullptr) {
          const auto found =
              std::ranges::find(*before, place.serial, [](const Led& each) { return each.place.serial; });
          if (found != before->end()) return led->push_back(*found);
        }
        Connection::Query row(writer, "SELECT headline, detail FROM entries WHERE serial = ?", place.serial);
        if (row.step()) led->push_back({place, row.text(0), row.text(1)});
      });
      leading[key] = std::move(led);
    }
    changed.clear();
    texts_changed = false;
  }

  static Note note_of(const Connection::Query& change) {
    Note note;
    for (std::size_t column = 0; column < note.size(); ++column) {
      if (!change.is_null(static_cast<int>(column) + 1)) note[column] = change.number(static_cast<int>(column) + 1);
    }
    return note;
  }

  void build(Connection& writer) {
    by_campaign.clear();
    std::map<RankingKey, std::vector<Place>> read;
    {
      Connection::Query all(writer, "SELECT campaign, ranking, value, serial FROM entries");
      while (all.step()) {
        read[{static_cast<int>(all.number(0)), static_cast<common::Ranking>(all.number(1))}].push_back(
            {all.number(2), all.number(3)});
      }
    }
    for (auto& [key, places] : read) {
      std::sort(places.begin(), places.end());
      by_campaign[key].assign(std::move(places));
    }
    all_changed();
    seen = 0;
    seen_note = {};
    Connection::Query last(writer, "SELECT id, serial, campaign, ranking, value FROM changes ORDER BY id DESC LIMIT 1");
    if (last.step()) {
      seen = last.number(0);
      seen_note = note_of(last);
    }
    data_version = writer.number("PRAGMA data_version");
  }

  // Removes each place that the changes since the last one seen say a row had, and then places each row they name
  // as the file now holds it, so that the ranks match the file whatever order the changes came in. Reads all again
  // where changes went unnoted, or were removed before they were read, or are too many.
  void catch_up(Connection& writer) {
    std::vector<std::int64_t> serials;
    bool noted = true;
    {
      Connection::Query changes(
          writer, "SELECT id, serial, campaign, ranking, value FROM changes WHERE id >= ? ORDER BY id", seen);
      // The last change seen must still be there as it was: changes emptied and noted again are numbered anew, and
      // those that took the numbers already seen would go unread.
      noted = seen <= 0 || (changes.step() && changes.number(0) == seen && note_of(changes) == seen_note);
      std::int64_t expected = seen + 1;
      for (; noted && changes.step(); ++expected) {
        noted = changes.number(0) == expected && !changes.is_null(1) && serials.size() < kMostChanges;
        seen_note = note_of(changes);
        if (!changes.is_null(2)) {
          const auto found =
              by_campaign.find({static_cast<int>(changes.number(2)), static_cast<common::Ranking>(changes.number(3))});
          if (found != by_campaign.end()) found->second.erase({changes.number(4), changes.number(1)});
        }
        serials.push_back(changes.number(1));
      }
      noted = noted && expected > seen + 1;
      seen = expected - 1;
    }
    if (!noted) return build(writer);
    all_changed();
    std::ranges::sort(serials);
    const auto [end, _] = std::ranges::unique(serials);
    for (auto serial = serials.begin(); serial != end; ++serial) {
      Connection::Query row(writer, "SELECT campaign, ranking, value FROM entries WHERE serial = ?", *serial);
      if (row.step()) {
        by_campaign[{static_cast<int>(row.number(0)), static_cast<common::Ranking>(row.number(1))}].insert(
            {row.number(2), *serial});
      }
    }
    data_version = writer.number("PRAGMA data_version");
  }
};

Store::Store(const std::filesystem::path& file)
    : file_(with_folder_resolved(file)),
      writer_(std::make_unique<Connection>(file_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)),
      ranks_(std::make_unique<Ranks>()),
      leaders_(std::make_unique<Leaders>()) {
  writer_->write_alone(stopping_);
  writer_->execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; PRAGMA cache_size = "
      "-65536;");
  writer_->execute(kLogLimit);
  writer_->execute("BEGIN IMMEDIATE");
  try {
    const std::int64_t version = writer_->number("PRAGMA user_version");
    if (version > kSchemaVersion) throw StoreError("The rankings file comes from a newer version of the server.");
    if (version < 2) {
      const bool first_schema = writer_->number("SELECT count(*) FROM sqlite_master WHERE name = 'entries'") > 0;
      if (first_schema) writer_->execute(kFromFirstSchema);
      writer_->execute(kSchema);
      if (first_schema) writer_->execute(kCopyFirstEntries);
    }
    if (version < 3) writer_->execute(kChanges);
    // Files of the third schema kept an index of each ranking's order.
    if (version < 4) writer_->execute("DROP INDEX IF EXISTS by_rank; PRAGMA user_version = 4");
    ranks_->build(*writer_);
    ranks_->lead(*writer_, {});
    writer_->execute("COMMIT");
  } catch (const StoreError&) {
    writer_->roll_back();
    throw;
  }
  show_leaders();
  const auto page = static_cast<int>(writer_->number("PRAGMA page_size"));
  restart_frames_ = next_restart_ = kRestartBytes / page;
  copy_frames_ = kCopyBytes / page;
  sqlite3_wal_hook(writer_->get(), &Store::logged, this);
  copier_ = std::jthread([this](const std::stop_token& stop) { copy_log(stop); });
  answerer_ = std::jthread([this] { answer_uploads(); });
  writer_thread_ = std::jthread([this] { write_uploads(); });
}

Store::~Store() {
  stop_writing();
  writer_thread_.join();
  answerer_.join();
  copier_.request_stop();
  copier_.join();
  // Freeing the trees of many labels takes about as long as closing the file, so they go meanwhile.
  const std::jthread freeing([ranks = std::move(ranks_)] {});
  idle_readers_.clear();
  writer_.reset();
}

void Store::stop_writing() {
  {
    const std::scoped_lock lock(queue_mutex_);
    stopping_ = true;
  }
  queue_filled_.notify_all();
}

// One game's upload, while it waits and is written.
struct Store::Upload {
  int campaign;
  std::int64_t game_id;
  Owner owner;
  std::vector<Entry> entries;
  Ranked ranked;
  std::vector<std::pair<common::Ranking, Place>> removed;
  std::vector<std::pair<common::Ranking, Place>> added;
  std::int64_t rank = 0;
  std::exception_ptr failure;
};

void Store::replace(int campaign, std::int64_t game_id, const Owner& owner, std::vector<Entry> entries, Ranked ranked) {
  if (entries.empty()) return ranked(0, std::make_exception_ptr(StoreError("An upload holds at least one entry.")));
  {
    const std::scoped_lock lock(queue_mutex_);
    if (!stopping_) {
      queued_.push_back(
          std::make_unique<Upload>(Upload{campaign, game_id, owner, std::move(entries), std::move(ranked)}));
      queue_filled_.notify_one();
      return;
    }
  }
  ranked(0, std::make_exception_ptr(StoreError("The rankings take no more uploads.")));
}

std::int64_t Store::replace(int campaign, std::int64_t game_id, const Owner& owner, const std::vector<Entry>& entries) {
  std::promise<std::int64_t> promise;
  std::future<std::int64_t> rank = promise.get_future();
  replace(campaign, game_id, owner, entries, [&promise](std::int64_t ranked, const std::exception_ptr& failure) {
    failure ? promise.set_exception(failure) : promise.set_value(ranked);
  });
  return rank.get();
}

void Store::write_uploads() {
  for (;;) {
    std::vector<std::unique_ptr<Upload>> uploads;
    {
      std::unique_lock lock(queue_mutex_);
      if (!queue_filled_.wait_for(lock, kLookOutside, [this] { return !queued_.empty() || stopping_; })) {
        lock.unlock();
        look_outside();
        continue;
      }
      if (queued_.empty()) break;
      uploads = std::exchange(queued_, {});
    }
    write(uploads);
    {
      const std::scoped_lock lock(written_mutex_);
      std::ranges::move(uploads, std::back_inserter(written_));
    }
    written_filled_.notify_one();
    keep_log_short();
  }
  {
    const std::scoped_lock lock(written_mutex_);
    all_written_ = true;
  }
  written_filled_.notify_one();
}

void Store::answer_uploads() {
  for (bool last = false; !last;) {
    std::vector<std::unique_ptr<Upload>> uploads;
    {
      std::unique_lock lock(written_mutex_);
      written_filled_.wait(lock, [this] { return !written_.empty() || all_written_; });
      uploads = std::exchange(written_, {});
      last = all_written_;
    }
    for (const std::unique_ptr<Upload>& upload : uploads) upload->ranked(upload->rank, upload->failure);
  }
}

// Writes the uploads in one transaction, each in a savepoint of its own so that a failing one leaves the others, and
// then ranks each in turn as if it had been written alone.
void Store::write(const std::vector<std::unique_ptr<Upload>>& uploads) noexcept {
  Connection& writer = *writer_;
  // The last change that the ranks hold, should the transaction fail.
  std::int64_t seen = ranks_->seen;
  Ranks::Note seen_note = ranks_->seen_note;
  try {
    writer.run("BEGIN IMMEDIATE");
    try {
      if (writer.number("PRAGMA data_version") != ranks_->data_version) {
        try {
          ranks_->catch_up(writer);
        } catch (...) {
          // Ranks caught up in part are read again in full.
          ranks_->data_version = 0;
          seen = -1;
          throw;
        }
        seen = ranks_->seen;
        seen_note = ranks_->seen_note;
      }
      for (const std::unique_ptr<Upload>& upload : uploads) {
        writer.run("SAVEPOINT upload");
        try {
          // RETURNING would gather its rows in a table of its own for each statement, which costs more than
          // reading them first; the rows read are still at hand for the DELETE.
          {
            Connection::Query old(
                writer, "SELECT ranking, value, serial FROM entries WHERE campaign = ? AND game = ? AND owner = ?",
                upload->campaign, upload->game_id, upload->owner);
            while (old.step()) {
              upload->removed.push_back({static_cast<common::Ranking>(old.number(0)), {old.number(1), old.number(2)}});
            }
          }
          if (!upload->removed.empty()) {
            writer.run("DELETE FROM entries WHERE campaign = ? AND game = ? AND owner = ?", upload->campaign,
                       upload->game_id, upload->owner);
          }
          for (const Entry& entry : upload->entries) {
            writer.run("INSERT INTO entries VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", upload->campaign, upload->game_id,
                       upload->owner, entry.ranking, entry.value, entry.headline, entry.detail);
            upload->added.push_back({entry.ranking, {entry.value, writer.last_row()}});
          }
          writer.run("RELEASE upload");
        } catch (const StoreError&) {
          upload->failure = std::current_exception();
          upload->removed.clear();
          upload->added.clear();
          // Some errors end the whole transaction, and with it the uploads written before this one.
          if (writer.in_transaction()) {
            writer.execute("ROLLBACK TO upload; RELEASE upload");
          } else {
            throw;
          }
        }
      }
      writer.run("INSERT INTO changes (serial) VALUES (NULL)");
      ranks_->seen = writer.last_row();
      ranks_->seen_note = {};
      if (ranks_->seen / kKeptChanges != seen / kKeptChanges) {
        Connection::Query old(writer, "DELETE FROM changes WHERE id <= ?", ranks_->seen - kKeptChanges);
        old.step();
      }
      writer.run("COMMIT");
    } catch (...) {
      writer.roll_back();
      throw;
    }
  } catch (...) {
    for (const std::unique_ptr<Upload>& upload : uploads) {
      if (!upload->failure) upload->failure = std::current_exception();
    }
    // The note of this transaction went with it.
    ranks_->seen = seen;
    ranks_->seen_note = seen_note;
    return;
  }
  for (const std::unique_ptr<Upload>& upload : uploads) {
    if (upload->failure) continue;
    const int campaign = upload->campaign;
    for (const auto& [ranking, place] : upload->removed) {
      ranks_->by_campaign[{campaign, ranking}].erase(place);
      ranks_->moved({campaign, ranking}, place);
    }
    for (const auto& [ranking, place] : upload->added) {
      ranks_->by_campaign[{campaign, ranking}].insert(place);
      ranks_->moved({campaign, ranking}, place);
    }
    const auto& [ranking, newest] = upload->added.front();
    upload->rank = static_cast<std::int64_t>(ranks_->by_campaign[{campaign, ranking}].order_of_key(newest)) + 1;
  }
  if (ranks_->changed.empty()) return;
  std::map<std::int64_t, const Entry*> written;
  for (const std::unique_ptr<Upload>& upload : uploads) {
    if (upload->failure) continue;
    for (std::size_t each = 0; each < upload->added.size(); ++each) {
      written[upload->added[each].second.serial] = &upload->entries[each];
    }
  }
  try {
    ranks_->lead(writer, written);
  } catch (const StoreError&) {
    // The pages are found again with the ranks, by the next transaction or the next look for other programs' changes.
    ranks_->data_version = 0;
    ranks_->changed.clear();
  }
  show_leaders();
}

void Store::show_leaders() {
  const std::scoped_lock lock(leaders_->mutex);
  leaders_->by_ranking = ranks_->leading;
}

void Store::look_outside() noexcept {
  Connection& writer = *writer_;
  try {
    writer.run("BEGIN");
    try {
      const bool written = writer.number("PRAGMA data_version") != ranks_->data_version;
      if (written || !ranks_->changed.empty()) {
        try {
          if (written) ranks_->catch_up(writer);
          ranks_->lead(writer, {});
        } catch (...) {
          ranks_->data_version = 0;
          ranks_->seen = -1;
          ranks_->changed.clear();
          throw;
        }
      }
      writer.run("COMMIT");
    } catch (...) {
      writer.roll_back();
      throw;
    }
  } catch (const StoreError&) {
    return;
  }
  show_leaders();
}

int Store::logged(void* self, sqlite3* /*database*/, const char* /*name*/, int frames) {
  Store& store = *static_cast<Store*>(self);
  const std::scoped_lock lock(store.log_mutex_);
  if (frames < store.log_frames_) {
    // The log started again from its beginning.
    store.copied_frames_ = 0;
    store.next_restart_ = store.restart_frames_;
  }
  store.log_frames_ = frames;
  if (frames - store.copied_frames_ >= store.copy_frames_) store.log_changed_.notify_all();
  return SQLITE_OK;
}

void Store::keep_log_short() {
  {
    const std::scoped_lock lock(log_mutex_);
    if (copier_gone_ || log_frames_ < next_restart_) return;
  }
  // Reads that began before the last commit would keep the copy from the end of the log.
  wait_for_reads_begun();
  std::unique_lock lock(log_mutex_);
  all_asked_ = true;
  log_changed_.notify_all();
  // A disk that keeps the copy waiting lets the log grow rather than hold the uploads.
  log_changed_.wait_for(lock, kLongestStall, [this] { return !all_asked_ || copier_gone_; });
  // Unless the next commit finds the log started again, as the hook then sees.
  next_restart_ = log_frames_ + copy_frames_;
}

void Store::copy_log(const std::stop_token& stop) {
  std::unique_ptr<Connection> copier;
  try {
    copier = std::make_unique<Connection>(file_, SQLITE_OPEN_READWRITE);
    // A connection finds the log only once it has read the file, and copies nothing before.
    copier->number("SELECT count(*) FROM sqlite_master");
  } catch (const StoreError&) {
    const std::scoped_lock lock(log_mutex_);
    copier_gone_ = true;
    log_changed_.notify_all();
    return;
  }
  // A copy that reaches the end of the log waits for the disk to hold all that the copies before it wrote, unless they
  // were made to wait for it themselves, as they are here, while the writer writes on.
  const int file = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  std::unique_lock lock(log_mutex_);
  while (!stop.stop_requested()) {
    const bool due = log_changed_.wait_for(
        lock, stop, kCopyInterval, [this] { return all_asked_ || log_frames_ - copied_frames_ >= copy_frames_; });
    if (stop.stop_requested()) break;
    if (!due && log_frames_ == copied_frames_) continue;
    const bool all = all_asked_;
    lock.unlock();
    const int copied = copier->checkpoint();
    lock.lock();
    if (!all && !all_asked_ && copied > 0 && file >= 0) {
      lock.unlock();
      ::fdatasync(file);
      lock.lock();
    }
    if (copied >= 0) copied_frames_ = copied;
    if (all) {
      all_asked_ = false;
      log_changed_.notify_all();
    }
  }
  if (file >= 0) ::close(file);
}

// A reader for one read, idle or new, given back once the read has gone well; a reader whose query failed is not.
// Each read counts in the turn in which it began, so that the writer can wait for those begun before a moment.
class Store::Reading {
 public:
  explicit Reading(Store& store) : store_(store) {
    {
      const std::scoped_lock lock(store.readers_mutex_);
      turn_ = store.turn_;
      ++store.reading_[turn_];
      if (!store.idle_readers_.empty()) {
        reader_ = std::move(store.idle_readers_.back());
        store.idle_readers_.pop_back();
      }
    }
    if (reader_) return;
    try {
      reader_ = std::make_unique<Connection>(store.file_, SQLITE_OPEN_READWRITE);
      reader_->execute("PRAGMA query_only = 1");
    } catch (...) {
      ended(false);
      throw;
    }
  }
  ~Reading() { ended(sound_); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  Connection& reader() { return *reader_; }
  void went_well() { sound_ = true; }

 private:
  void ended(bool give_back) {
    const std::scoped_lock lock(store_.readers_mutex_);
    if (give_back) store_.idle_readers_.push_back(std::move(reader_));
    if (--store_.reading_[turn_] == 0) store_.reads_ended_.notify_all();
  }

  Store& store_;
  std::unique_ptr<Connection> reader_;
  int turn_ = 0;
  bool sound_ = false;
};

std::vector<Entry> Store::read(int campaign, common::Ranking ranking, int skipped, int count) {
  if (skipped >= 0 && count >= 0 &&
      static_cast<std::size_t>(skipped) + static_cast<std::size_t>(count) <= kLeadingPlaces) {
    std::shared_ptr<const Leading> leading;
    {
      const std::scoped_lock lock(leaders_->mutex);
      const auto found = leaders_->by_ranking.find({campaign, ranking});
      if (found != leaders_->by_ranking.end()) leading = found->second;
    }
    std::vector<Entry> entries;
    for (auto each = static_cast<std::size_t>(skipped);
         leading && each < leading->size() && entries.size() < static_cast<std::size_t>(count); ++each) {
      const Led& led = (*leading)[each];
      entries.push_back({ranking, led.place.value, led.headline, led.detail});
    }
    return entries;
  }
  // Further places are counted out by SQL, which reads the whole ranking for them.
  Reading reading(*this);
  std::vector<Entry> entries;
  {
    Connection::Query page(reading.reader(),
                           "SELECT value, headline, detail FROM entries WHERE campaign = ? AND ranking = ? "
                           "ORDER BY value DESC, serial LIMIT ? OFFSET ?",
                           campaign, ranking, count, skipped);
    while (page.step()) entries.push_back({ranking, page.number(0), page.text(1), page.text(2)});
  }
  reading.went_well();
  return entries;
}

bool Store::holds(int campaign, std::int64_t game_id, const Owner& owner) {
  Reading reading(*this);
  bool held = false;
  {
    Connection::Query entry(reading.reader(),
                            "SELECT 1 FROM entries WHERE campaign = ? AND game = ? AND owner = ? LIMIT 1", campaign,
                            game_id, owner);
    held = entry.step();
  }
  reading.went_well();
  return held;
}

void Store::wait_for_reads_begun() {
  std::unique_lock lock(readers_mutex_);
  const int turn = std::exchange(turn_, 1 - turn_);
  reads_ended_.wait(lock, [&] { return reading_[turn] == 0; });
}

}  // namespace scores
