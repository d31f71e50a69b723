/*
 * Tests the whole path of a save: writing it through a draft, reading it back with a status,
 * locking it, and moving a damaged one aside, with full disks, other writers and odd things at the
 * file's name. The fixture gives a test a fresh folder and one path in it. Functions that write
 * return an error code, so EXPECT_FALSE on them means success. The last tests apply the same full
 * disk to Preferences, which must keep a damaged file in place until its readable lines are stored
 * again.
 */
#include "engine/save_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/archive.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "fakes/fake_platform.h"
#include "support/other_copy.h"
#include "support/other_process.h"

namespace engine {
namespace {

constexpr SaveFormat kFormat{"TESTSAVE", 2};

// Writes that would make a file larger than the limit fail, as they do on a full disk.
class FileSizeLimit {
 public:
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with EFBIG, which is std::errc::file_too_large. Limit and signal hold for the whole
  // process, so an object of this class belongs in a short block.
  explicit FileSizeLimit(rlim_t bytes) : ignored_(std::signal(SIGXFSZ, SIG_IGN)) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it was, since a process without privileges could not raise it again,
    // and the destructor has to restore the old soft limit.
    const rlimit limit{.rlim_cur = bytes, .rlim_max = before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would restore the old limit when it is destroyed, while the first object still needs
  // the new one.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, ignored_);
  }

 private:
  void (*ignored_)(int);
  rlimit before_{};
};

class SaveFile : public testing::Test {
 protected:
  // Puts the bytes in the file as they are, without the save format around them, so that broken
  // saves can be made.
  SaveContent read_back(const std::string& bytes) {
    EXPECT_FALSE(replace_file(path, bytes));
    return read_save_file(path, kFormat);
  }
  // Leaves the save at path as well as returning its bytes; some tests call it just for that file.
  std::string bytes_of(SaveFormat format) {
    EXPECT_FALSE(write_save_file(path, format, "payload"));
    return read_file(path).value_or("");
  }

  fakes::TemporaryFolder folder;
  std::filesystem::path path = folder.path() / "game";
};

TEST_F(SaveFile, SaysWhatIsWrong) {
  EXPECT_EQ(read_save_file(path, kFormat).status, SaveStatus::kMissing);
  EXPECT_EQ(read_save_file(folder.path(), kFormat).status, SaveStatus::kUnreadable);

  const std::string sound = bytes_of(kFormat);
  // The reader's version is 2: a save of version 1 is still read, one of version 3 is reported as
  // newer. The strings are all built before the loop starts, so it does no harm that bytes_of
  // overwrites the file each time.
  const std::pair<std::string, SaveStatus> cases[] = {
      {sound, SaveStatus::kOk},
      {bytes_of({"TESTSAVE", 1}), SaveStatus::kOk},
      {bytes_of({"TESTSAVE", 3}), SaveStatus::kNewer},
      {bytes_of({"OTHERONE", 2}), SaveStatus::kForeign},
      {"", SaveStatus::kEmpty},
      {sound + "x", SaveStatus::kDamaged},
  };
  for (const auto& [bytes, status] : cases) {
    const SaveContent content = read_back(bytes);
    EXPECT_EQ(content.status, status) << describe(status);
    EXPECT_EQ(content.payload(), status == SaveStatus::kOk ? "payload" : "");
  }
}

TEST_F(SaveFile, NoCutAndNoFlippedBitGoesUnnoticed) {
  const std::string sound = bytes_of(kFormat);
  // The cuts start at 1, because a cut at 0 leaves an empty file, which has a status of its own.
  for (std::size_t at = 1; at < sound.size(); ++at) {
    EXPECT_EQ(read_back(sound.substr(0, at)).status, SaveStatus::kCutShort) << at;
    std::string flipped = sound;
    // The bit moves along with the byte, as % binds tighter than <<: byte 10 has bit 2 flipped.
    // The status may depend on the part that was hit, so the check asks only that it is not kOk.
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << at % 8));
    EXPECT_NE(read_back(flipped).status, SaveStatus::kOk) << at;
  }
}

TEST_F(SaveFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
  bytes_of(kFormat);
  {
    const FileSizeLimit full(8);
    EXPECT_EQ(write_save_file(path, kFormat, "newer"), std::errc::file_too_large);
  }
  EXPECT_EQ(read_save_file(path, kFormat).payload(), "payload");
  // The one entry is the save itself. A draft left by the failed write would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a draft was left";
}

// The draft's name once was fixed, so that a link placed there by someone else was written through.
TEST_F(SaveFile, AWriteGoesThroughNoLinkAndLeavesTheLinksTargetAlone) {
  fakes::TemporaryFolder outside;
  const std::filesystem::path target = outside.path() / "precious";
  ASSERT_FALSE(replace_file(target, "precious"));
  // Were a draft written under this name, it would go through the link and replace the text in
  // target.
  std::filesystem::create_symlink(target, path.string() + ".tmp");

  EXPECT_FALSE(write_save_file(path, kFormat, "payload"));
  EXPECT_EQ(read_save_file(path, kFormat).payload(), "payload");
  EXPECT_EQ(read_file(target), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(path.string() + ".tmp"));
}

TEST_F(SaveFile, WritersAtTheSameTimeEachLeaveAWholeFile) {
  constexpr int kWriters = 4;
  constexpr int kWrites = 25;
  std::vector<std::string> contents;
  for (int writer = 0; writer < kWriters; ++writer)
    contents.push_back(std::string(4096, static_cast<char>('a' + writer)));
  // Each thread writes to its own element, and the vector keeps its size while they run, so no
  // mutex is needed. The jthreads join at the end of the block below, before the failures are
  // read.
  std::vector<std::error_code> failures(kWriters);
  {
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
      writers.emplace_back([&, writer] {
        for (int write = 0; write < kWrites; ++write) {
          if (const std::error_code error = replace_file(path, contents[writer])) failures[writer] = error;
        }
      });
    }
  }
  for (const std::error_code& failure : failures) EXPECT_FALSE(failure) << failure.message();
  // A mixture of two writers' bytes or a shortened file would equal none of the contents.
  EXPECT_NE(std::ranges::find(contents, read_file(path).value_or("")), contents.end());
}

TEST_F(SaveFile, ALockIsTakenInTurnAndClearsWhatAKilledWriterLeft) {
  // The name has the form of a draft, which taking the exclusive lock on path clears away.
  const std::filesystem::path left = path.string() + ".tmp.abcdefgh";
  ASSERT_FALSE(replace_file(left, "half a file"));
  {
    const FileLock first(path, FileLock::Mode::kExclusive);
    ASSERT_TRUE(first.held());
    EXPECT_FALSE(std::filesystem::exists(left));
    const FileLock second(path, FileLock::Mode::kShared, std::chrono::milliseconds(30));
    EXPECT_EQ(second.error(), kFileInUse);
  }
  const FileLock reader(path, FileLock::Mode::kShared);
  // Shared locks go together, so this one succeeds even with no time to wait. An exclusive lock
  // has to wait for both, and gives up after 30 ms.
  const FileLock other_reader(path, FileLock::Mode::kShared, std::chrono::milliseconds(0));
  EXPECT_TRUE(reader.held() && other_reader.held());
  EXPECT_EQ(FileLock(path, FileLock::Mode::kExclusive, std::chrono::milliseconds(30)).error(), kFileInUse);
  EXPECT_EQ(FileLock(folder.path() / "no folder" / "x", FileLock::Mode::kExclusive).error(),
            std::errc::no_such_file_or_directory);
}

TEST_F(SaveFile, SettingAsideTakesTheFirstFreeNameAndRenamesOverNothing) {
  ASSERT_FALSE(replace_file(path, "damaged"));
  const std::filesystem::path aside = path.string() + ".damaged";
  // A check that follows links would call this name free, and a rename would then replace the
  // link. With the folder at the second name, the third is the first one free.
  std::filesystem::create_symlink(folder.path() / "nowhere", aside);  // a dangling link takes up its name too
  std::filesystem::create_directory(path.string() + ".damaged2");
  EXPECT_EQ(set_aside(path), path.string() + ".damaged3");
  EXPECT_TRUE(std::filesystem::is_symlink(aside));
  EXPECT_TRUE(std::filesystem::is_empty(path.string() + ".damaged2"));
  EXPECT_EQ(read_file(path.string() + ".damaged3"), "damaged");
  EXPECT_FALSE(set_aside(path)) << "nothing left to set aside";
}

// Whatever lies at the file's name, reading it ends at once and says what it found.
TEST_F(SaveFile, WhatIsNotAFileIsReadAtOnceAsUnreadable) {
  const std::filesystem::path pipe = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  // A pipe without a writer would block a plain open, and /dev/zero never ends, so the reader must
  // look at the kind of file before it reads. A link is judged by its target: one to a pipe is
  // unreadable, one to nothing is missing.
  const std::pair<std::function<void()>, SaveStatus> cases[] = {
      {[&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, SaveStatus::kUnreadable},
      {[&] { std::filesystem::create_symlink(pipe, path); }, SaveStatus::kUnreadable},
      {[&] { std::filesystem::create_directory(path); }, SaveStatus::kUnreadable},
      {[&] { std::filesystem::create_symlink(folder.path() / "nowhere", path); }, SaveStatus::kMissing},
      {[&] { std::filesystem::create_symlink("/dev/zero", path); }, SaveStatus::kUnreadable},
  };
  for (const auto& [make, status] : cases) {
    // Removes a link itself and not its target, so the pipe stays for the case that links to it.
    std::filesystem::remove_all(path);
    make();
    EXPECT_EQ(read_save_file(path, kFormat).status, status) << describe(status);
  }
}

// Another copy of the game may write a sound file over a damaged one between the read that found the damage and the
// move aside. Moving then waits for the lock that every writer holds, and looks again.
TEST_F(SaveFile, ADamagedFileIsMovedAsideOnlyWhenStillDamagedUnderItsLock) {
  const auto take = [](const SaveContent& content) { return content.payload() == "payload"; };
  const std::string sound = bytes_of(kFormat);
  const std::filesystem::path aside = path.string() + ".damaged";
  ASSERT_FALSE(replace_file(path, "damaged"));
  {
    // The file is damaged when the block begins. The result kOk with nothing kept shows that the
    // reader looked again instead of trusting its first read.
    const support::OtherCopy other(path, sound);
    const SaveReading reading = read_save_file(path, kFormat, LockStance::kTake, take);
    EXPECT_EQ(reading.status, SaveStatus::kOk);
    EXPECT_FALSE(reading.kept);
  }
  EXPECT_FALSE(std::filesystem::exists(aside));

  // A content that the reader refuses is as damaged as a bad checksum; without the lock nothing is moved.
  ASSERT_FALSE(write_save_file(path, kFormat, "refused"));
  {
    const FileLock other(path, FileLock::Mode::kExclusive);
    // The save is well formed, but take refuses its payload, which makes it kDamaged. As the lock
    // is held and this stance does not wait, the file stays and lock_error says why.
    const SaveReading reading = read_save_file(path, kFormat, LockStance::kTakeWithoutWaiting, take);
    EXPECT_EQ(reading.status, SaveStatus::kDamaged);
    EXPECT_EQ(reading.lock_error, kFileInUse);
    EXPECT_FALSE(reading.kept);
    EXPECT_FALSE(std::filesystem::exists(aside));
  }
  // With the lock free, the same refused file is now moved, and kept names its new place.
  const SaveReading reading = read_save_file(path, kFormat, LockStance::kTake, take);
  EXPECT_EQ(reading.kept, aside);
  EXPECT_FALSE(reading.lock_error);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A lock file is never moved or removed, as another program may hold it, so whatever lies at its name is reported.
TEST_F(SaveFile, ALockWhoseFileIsNotAPlainFileIsInTheWayAtOnce) {
  const std::filesystem::path lock = FileLock::file_of(path);
  const std::filesystem::path outside = folder.path() / "outside";
  const std::function<void()> blockers[] = {
      [&] { std::filesystem::create_directory(lock); },
      [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
      [&] { std::filesystem::create_symlink(outside, lock); },
      [&] { std::filesystem::create_symlink(folder.path() / "nowhere", lock); },
  };
  ASSERT_FALSE(replace_file(outside, "outside"));
  for (const auto& block : blockers) {
    std::filesystem::remove_all(lock);
    block();
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(FileLock(path, FileLock::Mode::kExclusive).error(), kLockInTheWay);
    // An obstacle does not go away by waiting, so the error must come well before the patience of
    // a lock is used up.
    EXPECT_LT(std::chrono::steady_clock::now() - before, FileLock::kPatience / 10);
    // The status of the name itself is asked for, as the last blocker is a link to nothing and
    // would otherwise count as absent.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
  }
  EXPECT_EQ(read_file(outside), "outside");
}

// A lock file that may not be opened is the file's fault and not the folder's, which can be written to all the same;
// one that cannot be made, in a folder that cannot be written to, is the folder's.
TEST_F(SaveFile, ALockFileThatMayNotBeOpenedIsToldApartFromTheFolder) {
  using std::filesystem::perms;
  // The other user must be able to write to the folder, so that the lock file's own permissions
  // are the sole obstacle. Another user is needed because root passes over permissions.
  std::filesystem::permissions(folder.path(), perms::all);
  ASSERT_FALSE(replace_file(FileLock::file_of(path), ""));
  std::filesystem::permissions(FileLock::file_of(path), perms::none);
  EXPECT_TRUE(support::as_another_user([this] {
    const std::error_code error = FileLock(path, FileLock::Mode::kExclusive).error();
    return error == kLockNotOpened && fault_of(error) == WriteFault::kLockNotOpened &&
           !replace_file(folder.path() / "written", "the folder can be written to");
  }));

  // Without a lock file the lock has to create one, so now the folder is what refuses.
  std::filesystem::remove(FileLock::file_of(path));
  EXPECT_TRUE(support::without_writing_to(folder.path(), [this] {
    return fault_of(FileLock(path, FileLock::Mode::kExclusive).error()) == WriteFault::kFolderNotWritable;
  }));
}

TEST(Archive, KeepsSharedObjectsSharedAndRefusesHalfAGraph) {
  using Graph = std::vector<std::shared_ptr<int>>;
  // The second 7 is equal but a separate object, so the checks compare pointers: sharing must be
  // kept, and equal values must not be merged.
  const auto shared = std::make_shared<int>(7);
  const std::string bytes = encode(Graph{shared, std::make_shared<int>(7), shared});
  const Graph graph = decode<Graph>(bytes).value();
  EXPECT_EQ(graph[0], graph[2]);
  EXPECT_NE(graph[0], graph[1]);
  EXPECT_FALSE(decode<Graph>(bytes.substr(0, bytes.size() - 1)));
}

TEST_F(SaveFile, PreferencesSurviveARestartAndSkipBadLines) {
  ASSERT_FALSE(replace_file(path, "C4=0\nnonsense\nID=x\n"));
  // This object is gone at the end of the line, so the next one can learn the value from the file
  // alone.
  Preferences(path).set("LastGame", -3);
  const Preferences preferences(path);
  EXPECT_TRUE(preferences.has("C4"));
  EXPECT_FALSE(preferences.has("ID"));
  EXPECT_EQ(preferences.get("LastGame"), -3);
}

TEST_F(SaveFile, APreferenceThatFailedToBeWrittenIsWrittenWithTheNextChange) {
  Preferences preferences(path);
  {
    // "LastGame=1" and its line end take 11 bytes, so a limit of 4 makes the write fail.
    const FileSizeLimit full(4);
    EXPECT_FALSE(preferences.set("LastGame", 1));
  }
  EXPECT_EQ(preferences.get("LastGame"), 1);
  EXPECT_TRUE(preferences.set("C4", 1));
  EXPECT_EQ(read_file(path), "C4=1\nLastGame=1\n");
}

// The damaged file keeps its name until what it still says is written, so that a restart on a full disk finds it too.
TEST_F(SaveFile, WhatADamagedPreferencesFileStillSaidOutlivesAFullDisk) {
  const std::string damaged = "C4=1\nnonsense\n";
  ASSERT_FALSE(replace_file(path, damaged));
  // The optional lets the object be made under the limit and still be used after the block has
  // lifted it.
  std::optional<Preferences> preferences;
  {
    // The good line "C4=1" with its line end takes 5 bytes, so even the mended file does not fit
    // in 4, and the damaged one must stay where it is.
    const FileSizeLimit full(4);
    preferences.emplace(path);
    EXPECT_FALSE(preferences->set("LastGame", 1));
    EXPECT_TRUE(Preferences(path).has("C4")) << "after a restart";
  }
  const auto trouble = preferences->take_trouble();
  ASSERT_TRUE(trouble);
  EXPECT_EQ(trouble->kind, Preferences::Trouble::Kind::kNotMended);
  EXPECT_EQ(read_file(path), damaged);

  // The first change after the limit is lifted finishes the mending: the old file goes aside, and
  // C4, LastGame and C5 are written together.
  EXPECT_TRUE(preferences->set("C5", 1));
  EXPECT_EQ(preferences->take_trouble()->kind, Preferences::Trouble::Kind::kSetAside);
  EXPECT_EQ(read_file(path), "C4=1\nC5=1\nLastGame=1\n");
  EXPECT_EQ(read_file(path.string() + ".damaged"), damaged);
}

}  // namespace
}  // namespace engine
