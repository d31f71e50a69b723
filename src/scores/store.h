#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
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
  std::int64_t value;
  std::string headline;
  std::string detail;
};

// The rankings in an SQLite file. Equal values rank in the order of their upload. Everything throws StoreError.
class Store {
 public:
  explicit Store(const std::filesystem::path& file);

  // Replaces all that the game has entered in this campaign, or nothing, and gives the rank of the first entry.
  std::int64_t replace(int campaign, std::int64_t game_id, const std::vector<Entry>& entries);
  std::vector<Entry> read(int campaign, common::Ranking ranking, int skipped, int count);

 private:
  std::int64_t rank_of_newest(int campaign, const Entry& entry);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace scores
