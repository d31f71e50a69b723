#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/score_protocol.h"

struct sqlite3;

namespace scores {

class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Entry {
  common::Ranking ranking;
  std::int64_t value;  // ranks higher the larger it is
  std::string headline;
  std::string detail;
};

// Whose entries they are: a hash of the secret of the game that sent them.
using Owner = std::array<std::uint8_t, 32>;

// The rankings in an SQLite file. Equal values rank in the order of their upload. Any thread may call it: uploads
// are written by a thread of its own, those that come together in one transaction, each ranked as if written alone;
// pages are read beside them on the callers' threads, from memory as far as the pages of a ranking go. What other
// programs write to the file is taken in before the next upload, and within a second when none comes.
// Everything throws StoreError.
class Store {
 public:
  explicit Store(const std::filesystem::path& file);
  // Writes what waits, and then copies the log into the file.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // The rank of an upload's first entry, or why it was not stored.
  using Ranked = std::function<void(std::int64_t rank, std::exception_ptr failure)>;

  // Replaces all that this game has entered in this campaign, or nothing, and calls `ranked` once with the rank of
  // the first entry: on a thread of the store's once the upload is written, or on the caller's if it is refused at
  // once.
  // A game is its id together with its owner: games that drew one id do not touch each other's entries.
  void replace(int campaign, std::int64_t game_id, const Owner& owner, std::vector<Entry> entries, Ranked ranked);
  // The same, waiting for the rank.
  std::int64_t replace(int campaign, std::int64_t game_id, const Owner& owner, const std::vector<Entry>& entries);
  std::vector<Entry> read(int campaign, common::Ranking ranking, int skipped, int count);
  // Whether this game has entered anything in this campaign.
  bool holds(int campaign, std::int64_t game_id, const Owner& owner);

  // Refuses later uploads, and gives up waiting for another program's lock; those that wait are still written.
  void stop_writing();

 private:
  class Connection;
  struct Ranks;
  struct Leaders;
  struct Upload;

  class Reading;

  void wait_for_reads_begun();
  void write_uploads();
  void look_outside() noexcept;
  void show_leaders();
  void answer_uploads();
  // Gives each upload its rank or its failure. Memory that runs out once they are committed ends the program, rather
  // than leave ranks that differ from the file.
  void write(const std::vector<std::unique_ptr<Upload>>& uploads) noexcept;
  void copy_log(const std::stop_token& stop);
  void keep_log_short();
  static int logged(void* self, sqlite3* database, const char* name, int frames);

  std::filesystem::path file_;
  std::unique_ptr<Connection> writer_;  // used by the writer's thread alone, as are the ranks
  std::unique_ptr<Ranks> ranks_;
  // The first places of each ranking with their texts, as the last transaction left them, which pages show.
  std::unique_ptr<Leaders> leaders_;

  // Uploads that come while a transaction is written wait, and the writer takes them all in the next, in the order
  // they came.
  std::mutex queue_mutex_;
  std::condition_variable queue_filled_;
  std::vector<std::unique_ptr<Upload>> queued_;
  std::atomic<bool> stopping_ = false;

  std::mutex readers_mutex_;
  std::condition_variable reads_ended_;
  std::vector<std::unique_ptr<Connection>> idle_readers_;
  // Pages read in each of two turns, so that the writer can wait for the reads that began before a moment to end
  // while later ones go on.
  std::array<int, 2> reading_{};
  int turn_ = 0;

  // The log is copied into the file on a thread of its own, which waits for the disk; the writer asks it to copy
  // all of it, and writes nothing meanwhile, when the log has grown long enough to start again from its beginning.
  std::mutex log_mutex_;
  std::condition_variable_any log_changed_;
  int log_frames_ = 0;        // in the log after the last commit
  int copied_frames_ = 0;     // of those, in the file
  bool all_asked_ = false;    // the writer waits for a copy of all of the log
  bool copier_gone_ = false;  // its connection failed, and the log grows
  int restart_frames_ = 0;    // at which the writer asks for all of the log, so that it starts again
  int copy_frames_ = 0;       // new in the log, at which the copier copies them
  int next_restart_ = 0;      // frames in the log at which the writer next asks for it all

  // Written uploads are answered on a thread of their own, so that the writer goes on to the next transaction.
  std::mutex written_mutex_;
  std::condition_variable written_filled_;
  std::vector<std::unique_ptr<Upload>> written_;
  bool all_written_ = false;

  std::jthread copier_;
  std::jthread answerer_;
  std::jthread writer_thread_;  // last, so that it ends before the rest goes
};

}  // namespace scores
