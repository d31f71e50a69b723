/*
 * Turns the running game into a slot record and back, and builds saving, loading, first-start
 * set-up and deletion on SaveLoad2. What changes the file goes through lock(), Load(), the change
 * and Save() in this order and stops at the first false, so a failed step leaves the later ones
 * undone. Loading takes no lock, because it writes nothing. The "LastGame" preference is set after
 * a successful save and cleared after a successful deletion.
 */
#include "label_core/rules/saves.h"

#include <utility>

#include "label_core/rules/world_tables.h"

namespace label {
namespace {

// NewSave marks the record as one with the newer fields, so that game_of() does not reset them
// when it is loaded.
GameSave2 record_of(const LabelGame& game) {
  GameSave2 record;
  record.NewSave = true;
  record.state = game.state;
  record.month = game.month;
  record.p = game.release.p;
  record.PlytyAwards = game.nominees;
  record.AlbumsIDStreams = game.AlbumsIDStreams;
  record.AchievementsList = game.AchievementsList;
  record.auctions = game.auctions;
  return record;
}

// A record without the newer fields knows nothing of scores, streaming or achievements.
void complete_old_save(LabelGame& game) {
  Wytwornia& label = game.label();
  label.ScoreAlbums = label.ScoreVideos = label.ScoreTours = label.ScoreStreams = 0;
  label.ScoreAchiv = label.ScoreAuctions = label.ScoreDynamicGoals = label.Rank = 0;
  for (const PlytaPtr& album : game.state.PLYTY_MOJE_WYDANE.values()) album->OnStream = false;
  CreateAchiv(game);
}

// Takes the record by value and moves its parts out, so the caller's record is used up when it is
// passed with std::move.
LabelGame game_of(GameSave2 record, engine::Services& services) {
  LabelGame game(services);
  game.state = std::move(record.state);
  game.month = std::move(record.month);
  game.release.p = std::move(record.p);
  game.nominees = std::move(record.PlytyAwards);
  game.AlbumsIDStreams = std::move(record.AlbumsIDStreams);
  game.AchievementsList = std::move(record.AchievementsList);
  game.auctions = std::move(record.auctions);
  // The label's own cash wins over the CASH that came with the saved state.
  game.state.CASH = game.label().cash;
  // An "ID" kept in the preferences replaces the saved GameID; -1 stands for none and leaves the
  // saved one.
  if (const int id = game.preferences().get("ID", -1); id != -1) game.state.GameID = id;
  // Comes last, since it works on the label and the albums that were moved in above.
  if (!record.NewSave) complete_old_save(game);
  return game;
}

void forget_last_game(engine::Preferences& preferences) {
  preferences.set("LastGame", 0);
  preferences.set("BESTSCORE", 0);
}

}  // namespace

bool save(LabelGame& game, int slot) {
  SaveLoad2 file(game);
  if (!file.lock() || !file.Load()) return false;
  // Must follow Load(), which fills all the slots from the file and would replace the new record.
  file.put(slot, record_of(game));
  if (!file.Save()) return false;
  // The save went through, but a last game that cannot be recorded is told now, not at the next start.
  game.preferences().set("LastGame", 1);
  if (const auto trouble = game.preferences().take_trouble()) {
    auto& message = game.requests.InfoPanel;
    const std::string told = "The game has been saved. " + preferences_trouble(*trouble);
    // A message that is already waiting is kept, and this one is added below it after a blank
    // line.
    message.text = message.create ? message.text + "\n\n" + told : told;
    message.create = true;
  }
  return true;
}

bool WCZYTAJ(LabelGame& game, int slot) {
  SaveLoad2 file(game);
  // The result can be ignored: an unreadable file gives empty slots, and the used() check below
  // ends the loading.
  file.Load();
  GameSave2& record = file.savedGames.at(static_cast<std::size_t>(slot));
  if (!record.used()) return false;
  if (file.refused(slot)) {
    file.tell_refused(slot);
    return false;
  }
  // The new game is built in full before it replaces the running one.
  game = game_of(std::move(record), game.services());
  return true;
}

bool prepare_saves(LabelGame& game) {
  engine::Preferences& preferences = game.preferences();
  if (!preferences.has("BESTSCORE")) preferences.set("BESTSCORE", 0);
  // Without this key the last game and best score are forgotten once; setting it keeps later
  // starts from doing so again.
  if (!preferences.has("LastGame373")) {
    forget_last_game(preferences);
    preferences.set("LastGame373", 0);
  }

  // Another copy may save meanwhile, so that the file is looked for again under its lock.
  SaveLoad2 file(game);
  const auto missing = [&file] {
    std::error_code ignored;
    return !std::filesystem::exists(file.path(), ignored);
  };
  // The first look is made without the lock, so a start with an existing file does not wait. A
  // missing file is looked for again under the lock before four empty slots are written.
  if (file.Load() && missing() && file.lock() && file.Load() && missing()) file.Save();
  return preferences.get("LastGame") >= 1 || file.any_used();
}

bool delete_saves(LabelGame& game) {
  SaveLoad2 file(game);
  if (!file.lock() || !file.Load()) return false;
  file.savedGames = {};
  if (!file.Save()) return false;
  // Done after Save() succeeded, so that a failed deletion keeps the best score.
  forget_last_game(game.preferences());
  return true;
}

}  // namespace label
