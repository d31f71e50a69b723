#include "app/options.h"

#include <gtest/gtest.h>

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
  EXPECT_TRUE(prepare_data_folder(folder.path() / "settings.txt" / "below"));

  std::filesystem::resize_file(folder.path() / "settings.txt", std::uintmax_t{1} << 40);  // sparse
  EXPECT_EQ(read_settings(folder.path()).social_page, "");
}

}  // namespace
}  // namespace app
