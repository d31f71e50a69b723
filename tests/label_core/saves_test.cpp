/*
 * Drives the saving, loading, preparing and deleting of games through real files in the data
 * folder, then checks three things: the live game, the text shown in InfoPanel and the bytes or
 * slots left on disk. The early tests cover what a round trip must keep. The middle ones damage
 * the file, block its lock or have a second copy compete for it, and the last ones load files of
 * older versions. Save data and lock are separate files, so a test can break one while the other
 * stays usable.
 */
#include "label_core/rules/saves.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <thread>

#include "engine/files.h"
#include "engine/save_file.h"
#include "support/fixtures.h"
#include "support/label_fixture.h"
#include "support/other_copy.h"
#include "support/other_process.h"

namespace label {
namespace {

using ::testing::HasSubstr;

// The tests go on reading state and wytwornia after a load without fetching them again, so loading
// has to fill the game object they refer to.
class Saves : public support::LabelFixture {
 protected:
  // Saves, plays another game, and loads the first one again.
  void save_and_come_back() {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // expectations still run.
    ASSERT_TRUE(save(game, 1));
    // The other campaign overwrites the live figures, so a load that did nothing would be noticed.
    start_new_game(game, {.decade = kCampaign1990s});
    ASSERT_TRUE(WCZYTAJ(game, 1));
  }

  // Reads the slots through a SaveLoad2 of its own, so the answer comes from the disk and not from
  // the live game. An empty slot shows as -1. The array has room for four slots, and a longer
  // savedGames would be written past its end.
  std::array<int, 4> saved_months() {
    SaveLoad2 file(game);
    file.Load();
    std::array<int, 4> months{};
    std::ranges::transform(file.savedGames, months.begin(), [](const GameSave2& slot) { return slot.state.tura; });
    return months;
  }

  // Worked out once, after the base fixture has made game. A test that changes data_folder later
  // does not move this path.
  const std::filesystem::path path = SaveLoad2(game).path();
};

TEST_F(Saves, FiguresComeBackExactly) {
  state.patronat = 4;
  state.patronat_zbieraj = 13;
  state.preorderpromote = 7;
  // The largest unsigned 64-bit number, which would not survive a detour through a signed or
  // floating-point type.
  state.DepositInBank = 18'446'744'073'709'551'615U;
  state.new_game_tuto = state.TutorialSelected = true;
  // Markup, letters of two bytes, an emoji of four and a newline: the name must come back byte for
  // byte, with nothing escaped or cut at the line end.
  wytwornia.name = "<b>Żółć</b> 🎸\n";
  // This is -(2^53 + 1), the first whole number below zero that a double cannot hold; stored as
  // one it would come back ending in 992.
  wytwornia.cash = -9'007'199'254'740'993;
  game.month.AuctionsOpen = true;
  game.auctions = {.AuctionList = {{.name = "Guitar"}}, .Selected = -2, .ToEnd = 11};
  const LabelGame before = game;

  save_and_come_back();
  EXPECT_EQ(state.decade, kBaseCampaign);
  EXPECT_EQ(state.GameID, before.state.GameID);
  EXPECT_EQ(state.GameSecret, before.state.GameSecret);
  EXPECT_EQ(state.id_next, before.state.id_next);
  EXPECT_EQ((std::array{state.patronat, state.patronat_zbieraj, state.preorderpromote}), (std::array{4, 13, 7}));
  EXPECT_EQ(state.DepositInBank, before.state.DepositInBank);
  EXPECT_EQ(wytwornia.name, before.label().name);
  EXPECT_EQ(wytwornia.cash, before.label().cash);
  EXPECT_EQ(game.auctions.Selected, -2);
  EXPECT_TRUE(state.TutorialSelected);
  // Set to true before the save, yet false after the load: the start of the tutorial belongs to a
  // new game only, while TutorialSelected is kept.
  EXPECT_FALSE(state.new_game_tuto);
  // Compares ids, order and number of the artists, not the pointers, as loading may build new
  // records.
  EXPECT_TRUE(std::ranges::equal(state.ARTIST.values(), before.state.ARTIST.values(), {}, &Artist::id, &Artist::id));
}

// Records are held by pointer from many places. A loader that made one copy for each mention would
// give equal values but separate objects, and a later change to one would not reach the others, so
// the checks compare pointers.
TEST_F(Saves, SharedRecordsStayShared) {
  {
    // The block drops these pointers before the save, so the checks below can use only what the
    // load brought back.
    const PlytaPtr album = add_album();
    const VideoPtr video = new_video(game, album->tracklist[2]);
    state.plyta = game.release.p = state.Tour.plyta = wytwornia.PlytaPromote = wytwornia.zadanie.plyta = album;
    game.month.BoxOffice.back().plyta = album;
    album->singles = wytwornia.Video = {video};
    wytwornia.VideoPromote = video;
    state.StreamList = album->tracklist;
    state.studio_1->realizator = state.Realizatorzy.nth(5);
    state.studio_1->mikser = state.Miksery.nth(3);
  }

  save_and_come_back();
  const PlytaPtr album = state.PLYTY_MOJE_WYDANE.nth(0);
  // All six places must point at the very object in the list of released albums.
  EXPECT_THAT((std::array{state.plyta, game.release.p, state.Tour.plyta, wytwornia.PlytaPromote,
                          wytwornia.zadanie.plyta, game.month.BoxOffice.back().plyta}),
              ::testing::Each(album));
  EXPECT_EQ(album->wykonawca, state.ARTIST.at(album->wykonawca->id));
  EXPECT_EQ(album->st, state.studio_1);
  EXPECT_EQ(album->singles, wytwornia.Video);
  EXPECT_EQ(album->tracklist, state.StreamList);
  EXPECT_EQ(wytwornia.VideoPromote, wytwornia.Video.at(0));
  EXPECT_EQ(wytwornia.VideoPromote->track, album->tracklist[2]);
  EXPECT_EQ(state.studio_1->realizator, state.Realizatorzy.nth(5));
  EXPECT_EQ(state.studio_1->mikser, state.Miksery.nth(3));
  // A pointer that was null comes back null and not as an empty record.
  EXPECT_EQ(state.studio_1->monitor, nullptr);
  // Sharing must not be invented either. Two nulls would be equal, so this also demands that at
  // least one of the two records exists.
  EXPECT_NE(state.PlytaAward, state.lastyear.plyta);
}

TEST_F(Saves, ASaveTouchesOnlyItsSlotAndAnEmptySlotLoadsNothing) {
  // The round starts at 1, so slot 1 gets 2, the autosave slot 3, and slot 1 again 4. The later
  // save replaces the earlier one and leaves the autosave at 3.
  for (const int slot : {1, kAutosaveSlot, 1}) {
    ++state.tura;
    save(game, slot);
  }
  EXPECT_EQ(saved_months(), (std::array{-1, 4, -1, 3}));
  // A refused load must leave the live game as it was, hence round 4 below.
  EXPECT_FALSE(WCZYTAJ(game, 0));
  EXPECT_EQ(state.tura, 4);
}

TEST_F(Saves, ARecordWithoutTheNewerFieldsLoadsWithoutScores) {
  add_album()->OnStream = true;
  wytwornia.ScoreTours = 40;
  SaveLoad2 file(game);
  // Filling in only the state, without going through save, leaves the other fields of the slot at
  // their defaults. The load then has to clear the score of 40 and the stream flag that are still
  // set in the live game.
  file.savedGames[0].state = state;
  ASSERT_TRUE(file.Save());

  ASSERT_TRUE(WCZYTAJ(game, 0));
  EXPECT_EQ(game.total_score(), 0);
  EXPECT_FALSE(state.PLYTY_MOJE_WYDANE.nth(0)->OnStream);
  EXPECT_EQ(game.AchievementsList.size(), 41U);
}

TEST_F(Saves, LostPreferencesLoseNoGame) {
  save(game, 2);
  // Pins the premise: without this key prepare_saves takes the preferences as lost, and LastGame
  // reads 0 afterwards although slot 2 was the last one saved.
  ASSERT_FALSE(game.preferences().has("LastGame373"));
  EXPECT_TRUE(prepare_saves(game));
  EXPECT_EQ(game.preferences().get("LastGame"), 0);
  EXPECT_TRUE(WCZYTAJ(game, 2));
}

TEST_F(Saves, TheFirstStartAndTheResetLeaveFourEmptySlots) {
  // The result tells whether there is any saved game, so it is false here even though the call
  // creates the file.
  EXPECT_FALSE(prepare_saves(game));
  EXPECT_TRUE(std::filesystem::exists(path));

  save(game, 0);
  game.preferences().set("C4", 1);
  EXPECT_TRUE(delete_saves(game));
  EXPECT_EQ(saved_months(), (std::array{-1, -1, -1, -1}));
  EXPECT_FALSE(prepare_saves(game));
  // The reset empties the slots but leaves other preferences, such as this one, in place.
  EXPECT_TRUE(game.preferences().has("C4"));
}

TEST_F(Saves, ADamagedFileIsKeptAndReported) {
  save(game, 0);
  std::string bytes = engine::read_file(path).value();
  // One flipped bit keeps the length the same, so only a check of the content can notice it.
  bytes[bytes.size() / 2] ^= 1;
  // A true result from replace_file means an error, so ASSERT_FALSE says the bytes were written.
  ASSERT_FALSE(engine::replace_file(path, bytes));

  EXPECT_TRUE(save(game, 1));
  EXPECT_THAT(game.requests.InfoPanel.text, HasSubstr("aatest23.gd.damaged"));
  EXPECT_EQ(engine::read_file(path.string() + ".damaged"), bytes);
  // The new file starts from empty slots: the game in slot 0 is found only in the file kept aside.
  EXPECT_EQ(saved_months(), (std::array{-1, 1, -1, -1}));
}

// A restart would not know of the save, so the player hears of it at once.
TEST_F(Saves, ASaveThatCannotBeRecordedAsTheLastGameSaysSo) {
  const std::filesystem::path lock = engine::FileLock::file_of(game.preferences().file());
  std::filesystem::remove(lock);  // which no one holds
  // A directory under the lock's name makes storing the preferences fail, while the lock of the
  // save file still works. The save therefore counts as a success and the message carries both
  // facts.
  std::filesystem::create_directory(lock);
  EXPECT_TRUE(save(game, 0));
  EXPECT_EQ(game.requests.InfoPanel.text,
            "The game has been saved. The preferences could not be stored: \"preferences.txt.lock\" in the data folder "
            "is not a plain file. They hold until the game is closed.");
}

TEST_F(Saves, AFailedWriteIsReported) {
  ASSERT_FALSE(engine::replace_file(platform.folder.path() / "file", "no folder can be made here"));
  // The data folder now names a plain file, so no folder can be made there and no save file inside
  // it.
  platform.services.data_folder /= "file";
  EXPECT_FALSE(save(game, 0));
  EXPECT_EQ(game.requests.InfoPanel.text, "Saving failed: the data folder cannot be written to.");
  // LastGame must not point at a save that was never written.
  EXPECT_FALSE(game.preferences().has("LastGame"));
}

TEST_F(Saves, AFailureSaysWhyAndSpeaksOfEarlierSavesOnlyWhenThereAreSome) {
  const std::tuple<std::error_code, bool, std::string> cases[] = {
      {std::make_error_code(std::errc::no_space_on_device), false, "Saving failed: the disk is full."},
      {std::make_error_code(std::errc::no_space_on_device), true,
       "Saving failed: the disk is full. Your earlier saves are unchanged."},
      {std::make_error_code(std::errc::read_only_file_system), true,
       "Saving failed: the data folder cannot be written to. Your earlier saves are unchanged."},
      {engine::kFileInUse, false, "Saving failed: another copy of the game is saving to the same file."},
  };
  // The sentence about earlier saves depends on had_saves alone: the full disk is told both with
  // and without it.
  for (const auto& [error, had_saves, told] : cases) EXPECT_EQ(save_failure(error, had_saves), told);

  // A first start in a folder that cannot be written to has no earlier saves to speak of.
  EXPECT_TRUE(support::without_writing_to(platform.folder.path(), [this] {
    prepare_saves(game);
    return game.requests.InfoPanel.text == "Saving failed: the data folder cannot be written to.";
  }));
}

TEST_F(Saves, ADamagedFileThatCannotBeMovedAsideIsSaidSoAndLeftAlone) {
  ASSERT_FALSE(engine::replace_file(path, "not a save"));
  EXPECT_TRUE(support::without_writing_to(platform.folder.path(), [this] {
    // Both conditions matter: the save must be refused, and the player must learn that the damaged
    // file is what blocks it.
    return !save(game, 0) &&
           game.requests.InfoPanel.text.ends_with("could not be moved aside, so no game can be saved.");
  }));
  EXPECT_EQ(engine::read_file(path), "not a save");
}

// Two copies of the game on one data folder, each saving its own slot again and again.
TEST_F(Saves, TwoCopiesSavingAtOnceBothSucceedAndKeepEachOthersSlots) {
  ASSERT_TRUE(save(game, 0));
  // The inner function takes slot by value, because it runs after this call has returned and its
  // parameter is gone.
  const auto copy_saving_into = [this](int slot) {
    return [this, slot] {
      constexpr int kSaves = 6;
      bool saved = true;
      // With &= each round still saves after a failure, so the copies keep competing to the end.
      for (int round = 0; round < kSaves; ++round) saved &= save(game, slot);
      return saved;
    };
  };
  EXPECT_TRUE(support::in_other_processes({copy_saving_into(1), copy_saving_into(2)}));
  // Saving one slot means writing the whole file. A copy that wrote back slots it had read before
  // taking the lock would undo the other's work, and slot 0 must survive both.
  EXPECT_EQ(saved_months(), (std::array{1, 1, 1, -1}));
}

TEST_F(Saves, ACopyThatHoldsTheFileIsWaitedForAndThenNamed) {
  ASSERT_TRUE(save(game, 0));
  {
    // This copy must be gone before the lock below is taken, hence the block.
    const support::OtherCopy other(path);
    EXPECT_TRUE(save(game, 1)) << "a short save of the other copy is waited for";
  }
  // Held until the test ends, so the last read of the slots has to work while another copy has the
  // file locked.
  const engine::FileLock other(path, engine::FileLock::Mode::kExclusive);
  // A round unlike the saved ones would stand out if the refused save reached the disk.
  state.tura = 30;
  EXPECT_FALSE(save(game, 2));
  EXPECT_EQ(game.requests.InfoPanel.text,
            "Saving failed: another copy of the game is saving to the same file. Your earlier saves are unchanged.");
  EXPECT_EQ(saved_months(), (std::array{1, 1, -1, -1}));
}

// The first read found the file damaged, and another copy, which held the lock, wrote a sound one meanwhile.
TEST_F(Saves, AFileThatAnotherCopyWroteOverTheDamagedOneIsLoadedNotMovedAside) {
  ASSERT_TRUE(save(game, 1));
  const std::string sound = engine::read_file(path).value();
  ASSERT_FALSE(engine::replace_file(path, "damaged"));
  {
    // The other copy holds the lock and puts the sound bytes in place, so prepare_saves has to
    // read the file again once it has the lock and drop its first verdict.
    const support::OtherCopy other(path, sound);
    prepare_saves(game);
  }
  EXPECT_EQ(game.requests.InfoPanel.text, "");
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged"));
  EXPECT_EQ(saved_months(), (std::array{-1, 1, -1, -1}));
}

TEST_F(Saves, ADamagedFileThatAnotherCopyHoldsIsLeftAloneAfterOneWait) {
  ASSERT_FALSE(engine::replace_file(path, "damaged"));
  const engine::FileLock other(path, engine::FileLock::Mode::kExclusive);
  const auto before = std::chrono::steady_clock::now();
  EXPECT_FALSE(save(game, 0));
  // Waiting once takes about one kPatience and waiting twice about two, so a limit of one and a
  // half tells them apart.
  EXPECT_LT(std::chrono::steady_clock::now() - before, engine::FileLock::kPatience * 3 / 2);
  EXPECT_EQ(game.requests.InfoPanel.text,
            "The file of saved games is not a saved game. Another copy of the game is using it, so it has been left as "
            "it is.");
  EXPECT_EQ(engine::read_file(path), "damaged");
}

// What a player or an accident may leave in the data folder: the game starts, says what it moved, and saves.
TEST_F(Saves, WhatLiesAtTheFilesNameNeverStopsTheGame) {
  const std::filesystem::path pipe = platform.folder.path() / "pipe";
  // Opening a named pipe for reading normally blocks until a writer comes, so code that simply
  // opened what it found would hang here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const std::filesystem::path aside = path.string() + ".damaged";
  // Each case pairs what is put at the file's name with the name it must be kept under.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "aatest23.gd.damaged"},
      {[&] { std::filesystem::create_directories(path / "inside"); }, "aatest23.gd.damaged"},
      {[&] { std::filesystem::create_symlink(pipe, path); }, "aatest23.gd.damaged"},
      {[&] {
         ASSERT_FALSE(engine::replace_file(path, "damaged"));
         // The usual name is taken here, so the next one gets a number and what lies there is not
         // overwritten.
         ASSERT_EQ(::mkfifo(aside.c_str(), 0644), 0);
       },
       "aatest23.gd.damaged2"},
  };
  for (const auto& [make, kept] : cases) {
    for (const auto& entry : std::filesystem::directory_iterator(platform.folder.path())) {
      // Clears what the last case left, locks and kept files included, so the numbering starts
      // anew. The pipe stays, as the symlink case points to it.
      if (entry.path() != pipe) std::filesystem::remove_all(entry.path());
    }
    make();
    game.requests.InfoPanel.text.clear();
    prepare_saves(game);
    EXPECT_THAT(game.requests.InfoPanel.text, HasSubstr("It has been kept as \"" + kept + "\"."));
    EXPECT_TRUE(save(game, 0));
    EXPECT_TRUE(WCZYTAJ(game, 0));
    // Moving the link aside or saving must not touch what the link pointed to.
    EXPECT_EQ(std::filesystem::symlink_status(pipe).type(), std::filesystem::file_type::fifo);
  }
}

TEST_F(Saves, AFileThatCannotBeReadIsKeptAsideAndTheGameSaves) {
  ASSERT_TRUE(save(game, 0));
  using std::filesystem::perms;
  // Renaming a file needs write permission on its folder, not on the file, so the other user can
  // move aside what he cannot read.
  std::filesystem::permissions(platform.folder.path(), perms::all);
  std::filesystem::permissions(path, perms::none);
  std::filesystem::remove(engine::FileLock::file_of(path));  // for the other user to make
  EXPECT_TRUE(support::as_another_user([this] {
    prepare_saves(game);
    return game.requests.InfoPanel.text ==
               "The file of saved games is unreadable. It has been kept as \"aatest23.gd.damaged\"." &&
           save(game, 1) && WCZYTAJ(game, 1);
  }));
  // The permissions are unchanged, as they are when a file is renamed and not copied.
  EXPECT_EQ(std::filesystem::status(path.string() + ".damaged").permissions(), perms::none);
}

// A lock file is never moved or removed, as another copy may hold it: what lies in its place is named at each save.
TEST_F(Saves, ALockThatIsNotAPlainFileIsNamedAndChangesNothing) {
  ASSERT_TRUE(save(game, 0));
  const std::filesystem::path lock = engine::FileLock::file_of(path);
  const std::function<void()> blockers[] = {
      [&] { std::filesystem::create_directory(lock); },
      [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
      [&] { std::filesystem::create_symlink(path, lock); },
  };
  for (const auto& block : blockers) {
    // For a symlink this removes the link and not its target, so the save file survives the third
    // case.
    std::filesystem::remove_all(lock);
    block();
    EXPECT_FALSE(save(game, 1));
    EXPECT_EQ(game.requests.InfoPanel.text,
              "Saving failed: \"aatest23.gd.lock\" in the data folder is not a plain file. Your earlier saves are "
              "unchanged.");
    // Loading a file of the current version has to work without the lock.
    EXPECT_TRUE(WCZYTAJ(game, 0));
    EXPECT_EQ(saved_months(), (std::array{1, -1, -1, -1}));
  }

  // The symlink of the last case still lies at the lock's name. Moving the damaged file aside
  // needs the lock too, so the same obstacle now gives a different message.
  ASSERT_FALSE(engine::replace_file(path, "not a save"));
  EXPECT_FALSE(save(game, 1));
  EXPECT_EQ(game.requests.InfoPanel.text,
            "The file of saved games is not a saved game. It could not be moved aside, as \"aatest23.gd.lock\" in the "
            "data folder is not a plain file, so no game can be saved.");
  EXPECT_EQ(engine::read_file(path), "not a save");
}

// The folder can be written to, so it is the lock file that must be named.
TEST_F(Saves, ALockFileThatMayNotBeOpenedIsNamed) {
  ASSERT_TRUE(save(game, 0));
  using std::filesystem::perms;
  std::filesystem::permissions(platform.folder.path(), perms::all);
  // Only the lock is closed to the other user; the save file and folder are not the obstacle.
  std::filesystem::permissions(engine::FileLock::file_of(path), perms::none);
  EXPECT_TRUE(support::as_another_user([this] {
    return !save(game, 1) &&
           game.requests.InfoPanel.text ==
               "Saving failed: \"aatest23.gd.lock\" in the data folder cannot be opened. Your earlier "
               "saves are unchanged.";
  }));
  EXPECT_EQ(saved_months(), (std::array{1, -1, -1, -1}));
}

// Players have such files: when this fails, mend the reading and leave the file alone.
TEST_F(Saves, AFileOfVersion1StillLoads) {
  std::filesystem::copy_file(support::fixture("saves/label_v1.gd"), path);
  ASSERT_TRUE(WCZYTAJ(game, 0));
  EXPECT_EQ(state.tura, 150);
  EXPECT_EQ(wytwornia.level, 4);
  EXPECT_EQ(wytwornia.cash, 14'207'946);
  EXPECT_EQ(wytwornia.total_score(), 90);
  EXPECT_EQ(wytwornia.Video.size(), 6);
  EXPECT_EQ(state.yt_subs, 5'170'533);
  EXPECT_EQ(state.PLYTY_MOJE_WYDANE.size(), 18);
  EXPECT_EQ(game.AchievementsList.size(), 41);
  ASSERT_EQ(state.plyta->name, "Dodging Miracles");
  // Shared records must be joined up again from the old format as well.
  EXPECT_EQ(state.plyta, game.release.p);
  EXPECT_EQ(state.plyta->wykonawca, state.ARTIST.at(state.plyta->wykonawca->id));
}

// Its secret was drawn when the file was brought up from version 1.
TEST_F(Saves, AFileOfVersion2StillLoads) {
  std::filesystem::copy_file(support::fixture("saves/label_v2.gd"), path);
  ASSERT_TRUE(WCZYTAJ(game, 0));
  EXPECT_EQ(state.tura, 150);
  EXPECT_EQ(state.PLYTY_MOJE_WYDANE.size(), 18);
  EXPECT_EQ(common::secret_text(state.GameSecret), "3dc0a742d7be4c7a8dc3104824d2671f");
}

// Bringing the file up is a write, which waits for the lock and then reads afresh what another copy saved meanwhile.
TEST_F(Saves, AFileOfVersion1IsBroughtUpOnlyUnderItsLock) {
  std::filesystem::copy_file(support::fixture("saves/label_v1.gd"), path);
  const std::string saved_meanwhile = engine::read_file(support::fixture("saves/label_v2.gd")).value();
  {
    const support::OtherCopy other(path, saved_meanwhile);
    ASSERT_TRUE(WCZYTAJ(game, 0));
  }
  EXPECT_EQ(common::secret_text(state.GameSecret), "3dc0a742d7be4c7a8dc3104824d2671f");
  // Not one byte differs, so the load took the other copy's file as it was and did not write its
  // own upgrade over it.
  EXPECT_EQ(engine::read_file(path), saved_meanwhile);
}

TEST_F(Saves, AGameFromVersion1GetsASecretThatStays) {
  std::filesystem::copy_file(support::fixture("saves/label_v1.gd"), path);
  ASSERT_TRUE(WCZYTAJ(game, 0));
  const common::GameSecret secret = state.GameSecret;
  EXPECT_NE(secret, common::GameSecret{});
  // The load itself has already rewritten the file as version 2. Were the new secret kept in
  // memory only, the next load would draw another.
  EXPECT_EQ(engine::read_save_file(path, {.magic = "TCLABEL\n", .version = 2}).version, 2);

  start_new_game(game);
  // The new game has a secret of its own, so the match after the second load can come only from
  // the file.
  EXPECT_NE(state.GameSecret, secret);
  ASSERT_TRUE(WCZYTAJ(game, 0));
  EXPECT_EQ(state.GameSecret, secret);
}

}  // namespace
}  // namespace label
