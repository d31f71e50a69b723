#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/files.h"

namespace engine {

// Integers by key, kept in a file of "key=value" lines that both games share, and may change while the other runs.
// Every change reads the file afresh under its lock and writes back the merge, so that no key of the other is lost.
class Preferences {
 public:
  // What was wrong with the file, for the game to tell the player once.
  struct Trouble {
    enum class Kind {
      kSetAside,   // damaged, too large or unreadable: renamed to `kept`, and the lines that could be read stay
      kInTheWay,   // damaged, and it could not be renamed, so no preference can be stored
      kNotMended,  // damaged, and what could be read could not be written for the `cause`, so it stays as it is
      kFolder,     // a folder lies where the file should be, so no preference can be stored
      kNotStored,  // a change could not be written, for the `cause`; it holds for this run
    } kind;
    std::filesystem::path file;  // the preferences file
    std::filesystem::path kept;
    bool lines_kept = false;  // whether any line could be read
    std::error_code cause;
  };

  // Well above the few lines that the games write.
  static constexpr std::size_t kLargestFile = 64 * 1024;

  explicit Preferences(std::filesystem::path file);

  bool has(const std::string& key) const { return values_.contains(key); }
  int get(const std::string& key, int fallback = 0) const;

  // False when the file could not be written; the values then hold for this run, and are written with the next change.
  bool set(const std::string& key, int value);
  // Several values in one write, so that they change together.
  bool set(std::initializer_list<std::pair<std::string, int>> values);

  // What went wrong with the file since the last call; nothing when all was well.
  std::optional<Trouble> take_trouble() { return std::exchange(trouble_, std::nullopt); }

  const std::filesystem::path& file() const { return file_; }

 private:
  // Reads the file and, when the caller holds its lock (no `lock_error`), moves a damaged one aside. Nothing when what
  // lies in the file's place must not be written over.
  std::optional<std::map<std::string, int>> read(std::error_code lock_error);
  void stuck(Trouble::Kind kind);
  bool not_stored(std::error_code cause);
  // Takes the file's lock, without waiting once another program was found to keep it for longer than the wait.
  std::error_code take(std::optional<FileLock>& lock);

  std::filesystem::path file_;
  std::map<std::string, int> values_;
  std::map<std::string, int> unwritten_;  // changes that the file does not hold yet
  std::optional<Trouble> trouble_;
  bool stuck_told_ = false;  // what stays in the way is told once a run, not at every change
  bool not_stored_told_ = false;
  bool lock_kept_ = false;     // by another program, for longer than the wait
  bool left_damaged_ = false;  // the file last read is damaged and could not be mended, so it must not be written over
};

}  // namespace engine
