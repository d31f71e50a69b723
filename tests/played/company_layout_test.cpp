/*
 * Plays staged company games and checks how their screens fit and where their arrows stop. A test
 * stages "grown-company", sets the state directly where it needs a special case, then taps through
 * the screens. Two tests repeat this for each size in kSizes and read layout_faults; the arrow
 * tests keep the player's default size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/player.h"

namespace company {
namespace {

using ::testing::Each;
using ::testing::HasSubstr;
using ::testing::Not;

// The window sizes that the game is laid out for: a small phone, a tablet, the canvas itself and a wide phone.
struct Size {
  int width;
  int height;
};
constexpr Size kSizes[] = {{800, 480}, {1024, 768}, {1280, 720}, {2400, 1080}};

driver::Player player_of(Size size) {
  app::Options options;
  options.width = size.width;
  options.height = size.height;
  return driver::Player(options);
}

TEST(CompanyLayout, TheResearchLineNeverPartsAMonthCountFromItsUnit) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(size.width);
    driver::Player player = player_of(size);
    player.stage("grown-company");
    GameManager& state = player.company().state;
    const auto item = state.technology.get(state.technology_actual_id);
    ASSERT_NE(item, nullptr);
    // Longer and longer names bring the count to every place of the line's end.
    for (int letters = 0; letters < 40; ++letters) {
      item->name = "Sieci " + std::string(static_cast<std::size_t>(letters), 'o');
      // The faults are read from what is drawn, so the game has to run on a little before the new
      // name counts.
      player.wait(0.1);
      EXPECT_THAT(player.layout_faults(), Each(Not(HasSubstr("between a number"))));
    }
  }
}

TEST(CompanyLayout, AGameOnEveryPlatformShowsThemAllInTheListOfReleases) {
  for (const Size size : kSizes) {
    SCOPED_TRACE(size.width);
    driver::Player player = player_of(size);
    player.stage("grown-company");
    GameManager& state = player.company().state;
    // Six platforms fill every slot of the array and so give the longest caption.
    state.my_games_publish.nth(0)->platforms_array = {kPc, kMobile, kXbox360, kXboxOne, kPs3, kPs4};
    player.tap("\"WYDANE GRY\"");
    player.expect("(PC,MOBILE,XBOX360,XBOX ONE,PS3,PS4)");
    EXPECT_THAT(player.layout_faults(), testing::IsEmpty());
  }
}

TEST(CompanyLayout, AGameCardsPlatformArrowsStopWhereTheyWouldDoNothing) {
  driver::Player player;
  player.stage("grown-company");
  player.company().state.my_games_publish.nth(0)->platforms_array = {kPc, kPs3};
  player.play(R"(
    tap "WYDANE GRY"
    tap list[0]
    cannot click_internal_back
    tap click_internal_next
    tap click_internal_back
    cannot click_internal_back
  )");
  // With one platform both arrows are refused. The escape leaves the open card first, so the tap
  // opens it anew on the shorter array.
  player.company().state.my_games_publish.nth(0)->platforms_array = {kPc};
  player.play("escape\ntap list[0]\ncannot click_internal_back\ncannot click_internal_next");
}

TEST(CompanyLayout, ATeamsLogoArrowsStopAtTheFirstAndTheLastLogo) {
  driver::Player player;
  player.stage("grown-company");
  player.play("tap \"ZESPOŁY\"\ntap \"NOWY ZESPÓŁ\"\ncannot change_image_back\ntap change_image_next");
  // The script above went from logo 1 to 2, so these 98 taps end at logo 100, where the next arrow
  // must refuse.
  for (int logo = 2; logo < 100; ++logo) player.tap("change_image_next");
  player.play("cannot change_image_next\ntap change_image_back");
}

}  // namespace
}  // namespace company
