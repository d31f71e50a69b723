/*
 * Checks how the program reads its command line and its settings file, and how it tests that the
 * data folder can be used. Wrong arguments must throw, while an unreadable settings file must fall
 * back to empty values. The file tests work on real temporary folders, and the calls that prepare
 * a folder or replace a file return something that is false on success.
 */
#include "app/options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "engine/files.h"
#include "fakes/fake_platform.h"

namespace app {
namespace {

using Arguments = std::vector<const char*>;

TEST(Options, ReadsWhatIsGivenAndRefusesWhatIsWrong) {
  const Options options = parse_options(Arguments{"--game", "company", "--size", "800x480", "--seed", "0"});
  EXPECT_EQ(options.game, GameKind::kCompany);
  EXPECT_EQ(std::pair(options.width, options.height), std::pair(800, 480));
  EXPECT_EQ(options.seed, 0U);

  // The bad cases are an unknown game, a missing value, trailing characters after a number, a size
  // without a height, a width of zero and an unknown option.
  for (const Arguments& bad : {Arguments{"--game", "chess"}, Arguments{"--seed"}, Arguments{"--seed", "1x"},
                               Arguments{"--size", "800"}, Arguments{"--size", "0x480"}, Arguments{"--loud"}}) {
    EXPECT_THROW(parse_options(bad), UsageError) << bad.back();
  }
}

TEST(Options, SettingsKeepEqualsSignsInAddresses) {
  const fakes::TemporaryFolder folder;
  ASSERT_FALSE(
      engine::replace_file(folder.path() / "settings.txt", "# store_page = no\n social_page = http://a/?b=c\r\n"));
  EXPECT_EQ(read_settings(folder.path()).social_page, "http://a/?b=c");
  EXPECT_EQ(read_settings(folder.path()).store_page, "");
  // No folder can be made beneath a plain file, so this call has to report trouble.
  EXPECT_TRUE(prepare_data_folder(folder.path() / "settings.txt" / "below"));

  // A file of one tebibyte that takes up almost no disk space; reading it whole would exhaust the
  // memory.
  std::filesystem::resize_file(folder.path() / "settings.txt", std::uintmax_t{1} << 40);  // sparse
  EXPECT_EQ(read_settings(folder.path()).social_page, "");
}

// The probe of whether the folder can be written to once had a fixed name, and whatever lay there stopped the program.
TEST(Options, WhateverLiesInTheDataFolderLetsItBeProbed) {
  const fakes::TemporaryFolder folder;
  const std::filesystem::path old_name = folder.path() / ".writable";
  const std::function<void()> leftovers[] = {
      [&] { std::filesystem::create_directories(old_name / "inside"); },
      [&] { std::filesystem::create_symlink(folder.path() / "nowhere", old_name); },
      [&] { ASSERT_EQ(::mkfifo(old_name.c_str(), 0644), 0); },
  };
  for (const auto& leave : leftovers) {
    std::filesystem::remove_all(old_name);
    leave();
    EXPECT_FALSE(prepare_data_folder(folder.path()));
    // symlink_status does not follow the link, so a link that points nowhere still counts as
    // present.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(old_name)));
    // The one entry is the leftover itself. The saved game is removed at the end of each round to
    // keep this count true.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "a probe was left";
    EXPECT_FALSE(engine::replace_file(folder.path() / "game", "saved"));
    std::filesystem::remove(folder.path() / "game");
  }
}

}  // namespace
}  // namespace app
