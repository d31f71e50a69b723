/*
 * Drives SaveLoad through real files in the fixture's data folder: it saves, loads, damages and
 * locks them, then checks what problem() tells the player in Polish. Most checks build a new
 * SaveLoad(game), so they see what is on disk and in the preferences, not what an earlier object
 * remembers. The expected result of a failure has two halves: the message, and the slots or bytes
 * that must have stayed as they were. Tests that need another user or a second copy of the game
 * run a lambda through the support helpers, and it sums up its checks in one bool.
 */
#include "company_core/rules/saves.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>
#include <limits>
#include <optional>
#include <thread>
#include <tuple>

#include "company_core/rules/research.h"
#include "engine/files.h"
#include "support/company_fixture.h"
#include "support/fixtures.h"
#include "support/other_copy.h"
#include "support/other_process.h"

namespace company {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class CompanySaves : public support::CompanyFixture {
 protected:
  // Rounds of the held saves in slot order. Each test saves in different rounds, so the list shows
  // which save landed in which slot.
  std::vector<int> saved_rounds() {
    const SaveLoad file(game);
    std::vector<int> rounds;
    for (const GameSave& slot : file.savedGames()) rounds.push_back(slot.round);
    return rounds;
  }

  // Fills the state with records that refer to each other: a seated team member, a director,
  // bought technologies, one technology under way, published games and a project still in
  // production. Saving in the middle of that work is what makes a lost link or counter show later.
  void run_a_busy_company() {
    seat(*add_team(), kProgrammerSlot, add_employee(kProgrammer, 9, 9));
    add_employee(kDirector, 9, 9)->specjalnosc = kNewTechnologies;
    for (int bought = 0; bought < 40; ++bought) buy_technology(game, state.technology.nth_id(0));
    state.technology_actual_id = state.technology.nth_id(0);
    add_published_game(400);
    play_rounds(14);
    add_project(9);
    add_published_game(250);
  }

  // What the player would see after three more years with the same luck.
  std::vector<std::string> play_on() {
    // Reseeding gives both runs the same draws, so a difference in the result must come from the
    // state itself.
    random = engine::Random(7);
    play_rounds(36);
    // state.id is the record counter; it differs if the loaded game made even one record more or
    // fewer than the uninterrupted one.
    std::vector<std::string> seen{game.amount(state.money), game.money_conversion(state.fans),
                                  std::to_string(state.id)};
    for (const auto& message : state.message.values()) seen.push_back(message->name + message->message_text);
    for (const Achivment& achievement : state.achivments) seen.push_back(achievement.name);
    return seen;
  }
};

TEST_F(CompanySaves, ALoadedGamePlaysOnExactlyLikeTheOneThatWasSaved) {
  run_a_busy_company();
  ASSERT_TRUE(SaveLoad(game).Save(0));
  const auto uninterrupted = play_on();

  // Overwrites the state with another company, so that nothing left from the first run can make
  // the restored game look right. The raised request checks that restore also clears pending
  // requests.
  start_free_game(game, {.company_name = "Inna"});
  game.requests.MenuInitialize.create = true;
  ASSERT_TRUE(SaveLoad(game).restore(0));

  EXPECT_FALSE(game.requests.MenuInitialize.create);
  // These compare pointers, not contents. A game, brand title or team member reached by two ways
  // must be one object again after loading, or a change made through one way would not be seen
  // through the other.
  const auto& newest = state.newest_game;
  EXPECT_EQ(newest, state.games_publish.at(newest->id));
  EXPECT_EQ(newest, state.my_brands.nth(0)->titles.back());
  EXPECT_EQ(state.my_teams.nth(0)->members[kProgrammerSlot], state.my_employers.nth(0));
  EXPECT_EQ(play_on(), uninterrupted);
}

TEST_F(CompanySaves, SlotsFillInOrderBeforeTheChosenOneIsOverwritten) {
  EXPECT_EQ(SaveLoad(game).last_slot(), std::nullopt);
  // The chosen slot counts only once every slot is held. Choosing 2, 0 and 0 in rounds 1, 2 and 3
  // therefore fills slots 0, 1 and 2; the save in round 4 finds no free slot and overwrites the
  // chosen slot 1.
  for (const int chosen : {2, 0, 0}) {
    ASSERT_TRUE(SaveLoad(game).Save(chosen));
    play_rounds();
  }
  EXPECT_THAT(saved_rounds(), ElementsAre(1, 2, 3));
  EXPECT_EQ(SaveLoad(game).last_slot(), 2);

  ASSERT_TRUE(SaveLoad(game).Save(1));
  game.preferences().set("LastGame", 1);  // the label game's key
  EXPECT_THAT(saved_rounds(), ElementsAre(1, 4, 3));
  EXPECT_EQ(SaveLoad(game).last_slot(), 1);
}

// The keys are in a file that a player may edit, and a value at either end of the range names no slot.
TEST_F(CompanySaves, ALastGameKeyOfAnyValueNamesAHeldSlotOrNone) {
  ASSERT_TRUE(SaveLoad(game).Save(0));
  // With one save held, 100 names slot 0, 101 would name slot 1, which is empty, and 99 lies below
  // the first slot. The limits of int are there because plain arithmetic on them could overflow,
  // which is undefined for signed numbers.
  const std::tuple<int, int, std::optional<int>> cases[] = {
      {100, 0, 0},
      {101, 0, std::nullopt},
      {99, 0, std::nullopt},
      {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::nullopt},
      {std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::nullopt},
  };
  for (const auto& [last, next, named] : cases) {
    game.preferences().set({{"LastGameCompany", last}, {"LastGameCompanyNext", next}});
    EXPECT_EQ(SaveLoad(game).last_slot(), named) << last << ' ' << next;
  }
}

TEST_F(CompanySaves, ADamagedFileIsKeptAsideAndReported) {
  SaveLoad first(game);
  ASSERT_TRUE(first.Save(0));
  std::string bytes = engine::read_file(first.path()).value();
  // One flipped bit in the middle leaves the length and both ends of the file intact, so the
  // damage has to be noticed from the contents.
  bytes[bytes.size() / 2] ^= 1;
  // replace_file gives a result that tests false on success, hence ASSERT_FALSE here and below.
  ASSERT_FALSE(engine::replace_file(first.path(), bytes));

  SaveLoad second(game);
  EXPECT_THAT(second.problem(), HasSubstr("korvath_zdq11.gd.damaged"));
  EXPECT_EQ(second.last_slot(), std::nullopt);
  // A failed restore must leave the running company untouched.
  EXPECT_FALSE(second.restore(0));
  EXPECT_EQ(state.my_company().name, "Alfa");

  // Once the damaged file is out of the way, saving works again and clears the message, while the
  // copy set aside keeps its bytes exactly.
  EXPECT_TRUE(second.Save(0));
  EXPECT_EQ(second.problem(), "");
  EXPECT_EQ(engine::read_file(first.path().string() + ".damaged"), bytes);
}

// The picker has read a sound file, which is damaged by the time that the player saves.
TEST_F(CompanySaves, DamageFoundWhileSavingIsToldWithTheSuccess) {
  SaveLoad picker(game);
  ASSERT_TRUE(picker.Save(0));
  // The picker still remembers a good file, so Save has to read the file again rather than trust
  // that. The new file then holds one save: the first one went aside with the damaged bytes.
  ASSERT_FALSE(engine::replace_file(picker.path(), "not a save"));
  EXPECT_TRUE(picker.Save(1));
  EXPECT_EQ(picker.problem(),
            "Gra została zapisana. Wcześniejszego pliku zapisanych gier nie udało się odczytać, więc zachowano go "
            "jako korvath_zdq11.gd.damaged.");
  EXPECT_EQ(SaveLoad(game).savedGames().size(), 1);
}

// A restart would offer another slot on the start card, so the player hears of it at once.
TEST_F(CompanySaves, ASaveThatCannotBeRecordedAsTheLastGameSaysSo) {
  // Preferences have a lock file of their own. A directory in its place stops the preferences from
  // being written, while the saved games can still be locked and replaced, so Save returns true
  // and still has a problem to tell.
  const std::filesystem::path lock = engine::FileLock::file_of(game.preferences().file());
  std::filesystem::remove(lock);  // which no one holds
  std::filesystem::create_directory(lock);
  SaveLoad picker(game);
  EXPECT_TRUE(picker.Save(0));
  EXPECT_EQ(picker.problem(),
            "Gra została zapisana. Nie udało się zapisać ustawień: preferences.txt.lock w folderze danych nie jest "
            "zwykłym plikiem. Obowiązują do zamknięcia gry.");
}

TEST_F(CompanySaves, ADamagedFileThatCannotBeMovedAsideIsSaidSoAndLeftAlone) {
  const auto path = SaveLoad(game).path();
  ASSERT_FALSE(engine::replace_file(path, "not a save"));
  // With the folder closed to writing, the damaged file can't be renamed. Save must then refuse,
  // since writing would destroy the player's only copy of the old bytes.
  EXPECT_TRUE(support::without_writing_to(platform.folder.path(), [this] {
    SaveLoad file(game);
    return !file.Save(0) && file.problem() ==
                                "Nie udało się odczytać zapisanych gier. Pliku nie udało się przenieść w bezpieczne "
                                "miejsce, więc nie można zapisać gry.";
  }));
  EXPECT_EQ(engine::read_file(path), "not a save");
}

// The list of saves found the file damaged, and another copy, which held the lock, wrote a sound one meanwhile.
TEST_F(CompanySaves, AFileThatAnotherCopyWroteOverTheDamagedOneIsReadNotMovedAside) {
  const auto path = SaveLoad(game).path();
  ASSERT_TRUE(SaveLoad(game).Save(0));
  const std::string sound = engine::read_file(path).value();
  ASSERT_FALSE(engine::replace_file(path, "damaged"));
  // Must exist before the SaveLoad below, so that the first reading meets the damage while the
  // lock is held elsewhere. The file has to be read again once the lock is free; acting on the
  // first reading would move the sound file aside.
  const support::OtherCopy other(path, sound);
  const SaveLoad file(game);
  EXPECT_EQ(file.problem(), "");
  EXPECT_EQ(file.savedGames().size(), 1);
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".damaged"));
}

// A lock file is never moved or removed, as another copy may hold it: what lies in its place is named at each save.
TEST_F(CompanySaves, ALockThatIsNotAPlainFileIsNamedAndChangesNothing) {
  SaveLoad file(game);
  ASSERT_TRUE(file.Save(0));
  const std::filesystem::path lock = engine::FileLock::file_of(file.path());
  // Three things that could pass for a lock file: a directory, a named pipe, whose plain opening
  // can block until another process opens the other end, and a link that leads to the saved games
  // themselves. The element type returns void because ASSERT_EQ needs that, and it leaves just the
  // lambda.
  const std::function<void()> blockers[] = {
      [&] { std::filesystem::create_directory(lock); },
      [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
      [&] { std::filesystem::create_symlink(file.path(), lock); },
  };
  for (const auto& block : blockers) {
    // Clears what the previous blocker put there, or the next one could not be created.
    std::filesystem::remove_all(lock);
    block();
    EXPECT_FALSE(file.Save(1));
    EXPECT_EQ(file.problem(),
              "Nie udało się zapisać gry: korvath_zdq11.gd.lock w folderze danych nie jest zwykłym plikiem.");
    EXPECT_EQ(SaveLoad(game).savedGames().size(), 1);
    EXPECT_EQ(SaveLoad(game).last_slot(), 0);
  }

  // The last blocker is still in place, so the damaged file can't be locked and moved; it has to
  // stay where it is, byte for byte.
  ASSERT_FALSE(engine::replace_file(file.path(), "not a save"));
  EXPECT_EQ(SaveLoad(game).problem(),
            "Nie udało się odczytać zapisanych gier. Pliku nie udało się przenieść w bezpieczne miejsce, bo "
            "korvath_zdq11.gd.lock w folderze danych nie jest zwykłym plikiem, więc nie można zapisać gry.");
  EXPECT_EQ(engine::read_file(file.path()), "not a save");
}

// The folder can be written to, so it is the lock file that must be named.
TEST_F(CompanySaves, ALockFileThatMayNotBeOpenedIsNamed) {
  ASSERT_TRUE(SaveLoad(game).Save(0));
  using std::filesystem::perms;
  // The folder is opened to all users first. Otherwise the other user would fail on the folder,
  // and the message would name the wrong cause.
  std::filesystem::permissions(platform.folder.path(), perms::all);
  std::filesystem::permissions(engine::FileLock::file_of(SaveLoad(game).path()), perms::none);
  // Runs as another user because permission bits do not hold back the superuser, under whom the
  // test may be running.
  EXPECT_TRUE(support::as_another_user([this] {
    SaveLoad file(game);
    return !file.Save(1) &&
           file.problem() ==
               "Nie udało się zapisać gry: nie można otworzyć pliku korvath_zdq11.gd.lock w folderze danych.";
  }));
  EXPECT_EQ(SaveLoad(game).savedGames().size(), 1);
}

TEST_F(CompanySaves, TwoCopiesSavingAtOnceBothSucceed) {
  // Each process saves six times, going through the slots in turn, and &= keeps it going after a
  // failure. Saves stay intact only if Save reads, changes and replaces the file under one lock; a
  // copy working from an old reading would drop slots the other had just written.
  const auto copy_saving = [this] {
    constexpr int kSaves = 6;
    bool saved = true;
    for (int round = 0; round < kSaves; ++round) saved &= SaveLoad(game).Save(round % SaveLoad::kSlots);
    return saved;
  };
  EXPECT_TRUE(support::in_other_processes({copy_saving, copy_saving}));
  EXPECT_EQ(SaveLoad(game).savedGames().size(), SaveLoad::kSlots);
  EXPECT_EQ(SaveLoad(game).problem(), "");
}

TEST_F(CompanySaves, ACopyThatHoldsTheFileTooLongIsNamed) {
  SaveLoad file(game);
  ASSERT_TRUE(file.Save(0));
  // Held to the end of the test, so Save has to give up instead of waiting for ever. The last
  // check reads the saves while this lock is still held, so reading must not depend on getting it.
  const engine::FileLock other(file.path(), engine::FileLock::Mode::kExclusive);
  EXPECT_FALSE(file.Save(1));
  EXPECT_EQ(file.problem(),
            "Nie udało się zapisać gry: plik zapisanych gier jest właśnie używany przez drugą kopię gry.");
  EXPECT_EQ(SaveLoad(game).savedGames().size(), 1);
}

TEST_F(CompanySaves, AFailedWriteIsReportedAndChangesNothing) {
  SaveLoad file(game);
  ASSERT_TRUE(file.Save(0));
  // The second save goes to slot 1 although 0 is chosen, as free slots fill first. That is why the
  // last slot is 1 at the end.
  ASSERT_TRUE(file.Save(0));
  const auto folder = platform.services.data_folder;
  // A path below a plain file can never be a folder, so writing fails for every user, whatever the
  // permissions. The real folder is put back before the last slot is read.
  platform.services.data_folder = file.path() / "not a folder";

  EXPECT_FALSE(file.Save(0));
  EXPECT_EQ(file.problem(), "Nie udało się zapisać gry: nie można zapisywać w folderze danych.");
  platform.services.data_folder = folder;
  EXPECT_EQ(SaveLoad(game).last_slot(), 1);
}

// Players have such files: when this fails, mend the reading and leave the file alone.
TEST_F(CompanySaves, AFileOfVersion1StillLoads) {
  // copy_file fails if the target exists, so nothing may be saved before this line.
  std::filesystem::copy_file(support::fixture("saves/company_v1.gd"), SaveLoad(game).path());
  ASSERT_TRUE(SaveLoad(game).restore(0));
  EXPECT_EQ(state.round, 24);
  EXPECT_EQ(state.money, 1'511'512);
  EXPECT_EQ(state.fans, 9'142);
  EXPECT_EQ(state.my_employers.size(), 8);
  EXPECT_EQ(state.my_teams.size(), 2);
  EXPECT_EQ(state.my_company().games.size(), 1);
  EXPECT_EQ(state.message.size(), 47);

  // Plays a further year, from round 24 to 36, since a record can load with the right values and
  // still break the rules that use it.
  play_rounds(12);
  EXPECT_EQ(state.round, 36);
}

}  // namespace
}  // namespace company
