/*
 * Checks how Preferences reads, merges and stores its "key=value" lines when the file is damaged,
 * is no plain file, or is changed by two programs at once. A change is held in memory first and
 * then written under a lock beside the file; when the writing fails, set returns false but get
 * still gives the new value. What went wrong is handed over once by take_trouble, so a test that
 * takes it also clears it for the checks that follow.
 */
#include "engine/preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/files.h"
#include "fakes/fake_platform.h"
#include "support/other_process.h"

namespace engine {
namespace {

using Kind = Preferences::Trouble::Kind;

// The folder must be declared before the two paths, as members are initialized in the order of
// declaration and both paths are built from it.
class SharedPreferences : public testing::Test {
 protected:
  fakes::TemporaryFolder folder;
  std::filesystem::path path = folder.path() / "preferences.txt";
  std::filesystem::path aside = path.string() + ".damaged";
};

TEST_F(SharedPreferences, ReadsOtherLineEndsAndKeepsWhatADamagedFileStillSays) {
  struct Case {
    std::string content;
    std::map<std::string, int> values;
    bool damaged;
  };
  // In the damaged cases a bad line costs only itself. Bad are a line without "=", one with two,
  // an empty key, a value that is no number, and 99999999999, which exceeds a 32-bit int. The last
  // content holds a zero byte, hence its explicit length.
  const Case cases[] = {
      {"C4=1\r\nLastGame = 2\r\n", {{"C4", 1}, {"LastGame", 2}}, false},
      {"\uFEFFC4=1\r\nLastGame=1\r\n", {{"C4", 1}, {"LastGame", 1}}, false},  // as a Windows editor saves it
      {"\n  ID\t=  -1  \n\n", {{"ID", -1}}, false},
      {"C4=1\nLastGame=1", {{"C4", 1}, {"LastGame", 1}}, false},
      {"C4=1\nnonsense\nLastGame=x\n", {{"C4", 1}}, true},
      {"C5=1\na=b=c\n=4\nBESTSCORE=99999999999\n", {{"C5", 1}}, true},
      {std::string("\xff\xfe\0\x01=\x03", 6), {}, true},
  };
  for (const auto& [content, values, damaged] : cases) {
    // A file left by the case before would occupy the name that trouble->kept is compared with.
    std::filesystem::remove(aside);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    Preferences preferences(path);
    // The fallback 7 is no expected value, so a key that was lost cannot pass for one that was
    // read.
    for (const auto& [key, value] : values) EXPECT_EQ(preferences.get(key, 7), value) << content;
    const auto trouble = preferences.take_trouble();
    ASSERT_EQ(trouble.has_value(), damaged) << content;
    if (!damaged) continue;
    EXPECT_EQ(trouble->kind, Kind::kSetAside);
    EXPECT_EQ(trouble->kept, aside);
    EXPECT_EQ(trouble->lines_kept, !values.empty());
    EXPECT_EQ(read_file(aside), content) << "the damaged file is kept as it was";
    EXPECT_FALSE(preferences.take_trouble()) << "told once";
    EXPECT_FALSE(Preferences(path).take_trouble()) << "what could be read is written back, and reads well";
    EXPECT_EQ(Preferences(path).get("C4", 7), preferences.get("C4", 7));
  }
}

TEST_F(SharedPreferences, WhatCannotBeReadIsSetAsideAndTheGameGoesOn) {
  // An ASSERT inside a lambda leaves just the lambda; the test itself runs on.
  const auto sparse = [this] {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_EQ(::ftruncate(file, off_t{1} << 40), 0);  // a terabyte, which takes no room on disk
    ::close(file);
  };
  // Opening a pipe to read normally blocks until a writer comes, so a plain open in Preferences
  // would hang this test.
  const auto pipe = [this] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
  for (const auto& make : {std::function<void()>(sparse), std::function<void()>(pipe)}) {
    std::filesystem::remove(aside);
    std::filesystem::remove(path);
    make();
    Preferences preferences(path);
    EXPECT_FALSE(preferences.has("C4"));
    const auto trouble = preferences.take_trouble();
    ASSERT_TRUE(trouble);
    EXPECT_EQ(trouble->kind, Kind::kSetAside);
    // The status is that of the name itself, without following a link or opening what lies there.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
    EXPECT_TRUE(preferences.set("C4", 1));
    EXPECT_EQ(read_file(path), "C4=1\n");
  }
}

TEST_F(SharedPreferences, AFolderInTheFilesPlaceIsToldOnce) {
  std::filesystem::create_directory(path);
  Preferences preferences(path);
  // Taking the constructor's trouble here lets the later check show that the failed set adds no
  // second one.
  EXPECT_EQ(preferences.take_trouble()->kind, Kind::kFolder);
  EXPECT_FALSE(preferences.set("C4", 1));
  EXPECT_EQ(preferences.get("C4"), 1) << "it holds for this run";
  EXPECT_FALSE(preferences.take_trouble());
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

// The two games, each with its own copy, change different keys in turn.
TEST_F(SharedPreferences, TwoProgramsKeepEachOthersKeys) {
  Preferences label(path);
  Preferences company(path);
  ASSERT_TRUE(label.set("C4", 1));
  ASSERT_TRUE(company.set("LastGameCompany", 102));
  ASSERT_TRUE(label.set("LastGame", 1));
  // This call has to read the file again although its value is the same: that is how company comes
  // to know C4, which label wrote. The keys are stored in sorted order, not in the order of the
  // changes.
  ASSERT_TRUE(company.set("LastGameCompany", 102));  // unchanged for it, but the file has changed meanwhile
  EXPECT_EQ(read_file(path), "C4=1\nLastGame=1\nLastGameCompany=102\n");
  EXPECT_TRUE(company.has("C4"));
  EXPECT_EQ(Preferences(path).get("LastGameCompany"), 102);
}

TEST_F(SharedPreferences, TwoProcessesChangingAtOnceLoseNothing) {
  constexpr int kChanges = 40;
  const auto program_changing = [this](std::string name) {
    // The name is captured by value, because the outer lambda's parameter is gone when the
    // returned one runs.
    return [this, name] {
      Preferences preferences(path);
      bool all = true;
      // With &= the loop goes on after a failed change, and the failure still shows in the result.
      for (int change = 0; change < kChanges; ++change) all &= preferences.set(name + std::to_string(change), change);
      return all;
    };
  };
  EXPECT_TRUE(support::in_other_processes({program_changing("label"), program_changing("company")}));
  const Preferences preferences(path);
  for (int change = 0; change < kChanges; ++change) {
    EXPECT_EQ(preferences.get("label" + std::to_string(change), -1), change);
    EXPECT_EQ(preferences.get("company" + std::to_string(change), -1), change);
  }
}

// What lies in the place of the lock file keeps any change from being written, which the player hears of once.
TEST_F(SharedPreferences, AChangeThatCannotBeLockedIsToldOnceAndHoldsForTheRun) {
  const std::filesystem::path lock = path.string() + ".lock";
  const std::filesystem::path outside = folder.path() / "outside";
  // Binding creates the socket's entry in the folder, and closing the handle does not remove it.
  // The copy stops one byte short of sun_path, so the zero at its end remains.
  const auto socket_at = [](const std::filesystem::path& at) {
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    at.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(handle);
  };
  const std::function<void()> blockers[] = {
      [&] { std::filesystem::create_symlink(outside, lock); },
      [&] { std::filesystem::create_directory(lock); },
      [&] { socket_at(lock); },
      [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); },
  };
  for (const auto& block : blockers) {
    // For a symbolic link this removes the link and not its target, so outside survives and can
    // show whether anything was written through the link.
    std::filesystem::remove_all(lock);
    std::ofstream(outside) << "C5=1\n";
    block();
    Preferences preferences(path);
    EXPECT_FALSE(preferences.set("C4", 1));
    const auto trouble = preferences.take_trouble();
    ASSERT_TRUE(trouble);
    EXPECT_EQ(trouble->kind, Kind::kNotStored);
    EXPECT_EQ(trouble->cause, kLockInTheWay);
    EXPECT_FALSE(preferences.set("LastGame", 1));
    EXPECT_FALSE(preferences.take_trouble()) << "told once";
    EXPECT_EQ(preferences.get("C4"), 1);
    EXPECT_EQ(read_file(outside), "C5=1\n");
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

// A folder that cannot be written to, or a lock file that cannot be, keeps a damaged file where it is for good.
TEST_F(SharedPreferences, ADamagedFileWhoseLockNoProgramCanHaveIsToldAndLeftAsItIs) {
  // A folder at the lock's name means the lock cannot be had, so the damaged file may not be
  // moved, although its good line is still used.
  std::filesystem::create_directory(path.string() + ".lock");
  std::ofstream(path) << "C4=1\nnonsense\n";
  Preferences preferences(path);
  EXPECT_EQ(preferences.get("C4"), 1);
  const auto trouble = preferences.take_trouble();
  ASSERT_TRUE(trouble);
  EXPECT_EQ(trouble->kind, Kind::kInTheWay);
  EXPECT_EQ(read_file(path), "C4=1\nnonsense\n");
  EXPECT_FALSE(std::filesystem::exists(aside));
}

// Another program that stopped while holding the lock costs one wait, not one at every change.
TEST_F(SharedPreferences, ALockKeptByAnotherProgramIsWaitedForOnce) {
  Preferences preferences(path);
  {
    // Two FileLocks exclude each other within one process too, so no second process is needed. The
    // block's end releases this one.
    const FileLock kept(path, FileLock::Mode::kExclusive);
    EXPECT_FALSE(preferences.set("C4", 1));
    EXPECT_EQ(preferences.take_trouble()->cause, kFileInUse);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_FALSE(preferences.set("C5", 1));
    EXPECT_LT(std::chrono::steady_clock::now() - before, FileLock::kPatience / 10);
  }
  // The two changes that failed under the lock were kept in memory and reach the file with this
  // one.
  EXPECT_TRUE(preferences.set("LastGame", 1));
  EXPECT_EQ(read_file(path), "C4=1\nC5=1\nLastGame=1\n");
}

}  // namespace
}  // namespace engine
