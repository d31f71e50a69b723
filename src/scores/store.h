#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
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
// that come together are written in one transaction, each ranked as if written alone, and pages are read beside them.
// Everything throws StoreError.
class Store {
 public:
  explicit Store(const std::filesystem::path& file);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Replaces all that this game has entered in this campaign, or nothing, and gives the rank of the first entry.
  // A game is its id together with its owner: games that drew one id do not touch each other's entries.
  std::int64_t replace(int campaign, std::int64_t game_id, const Owner& owner, const std::vector<Entry>& entries);
  std::vector<Entry> read(int campaign, common::Ranking ranking, int skipped, int count);
  // Whether this game has entered anything in this campaign.
  bool holds(int campaign, std::int64_t game_id, const Owner& owner);

 private:
  class Connection;
  struct Ranks;

  std::unique_ptr<Connection> take_reader();
  void give_back(std::unique_ptr<Connection> reader);
  void checkpoint(const std::stop_token& stop);

  struct Upload;
  // Gives each upload its rank or its failure. Memory that runs out once they are committed ends the program, rather
  // than leave the writer held and every later upload waiting.
  void write(const std::vector<Upload*>& uploads) noexcept;

  std::filesystem::path file_;
  // Uploads that come while a transaction is written wait, and the next writer takes them all in one, in the order
  // they came, so that a stream of them cannot keep one waiting.
  std::mutex queue_mutex_;
  std::vector<Upload*> queued_;
  bool writing_ = false;  // an upload is writing; it alone uses the writer and the ranks
  std::unique_ptr<Connection> writer_;
  std::unique_ptr<Ranks> ranks_;
  std::mutex readers_mutex_;
  std::vector<std::unique_ptr<Connection>> idle_readers_;
  std::mutex checkpoint_mutex_;
  std::condition_variable_any checkpoint_due_;
  int commits_ = 0;            // uploads written since the last checkpoint
  std::jthread checkpointer_;  // last, so that it stops before the rest goes
};

}  // namespace scores
