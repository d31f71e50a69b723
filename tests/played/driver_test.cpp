/*
 * Checks the test driver itself on the "kit" stage: that a long list draws only a few cells, and
 * that the driver reports impossible taps, missing sprites and texts that do not fit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/player.h"

namespace driver {
namespace {

TEST(Driver, ALongListHoldsOnlyAboutItsVisibleCells) {
  Player player;
  player.stage("kit");
  // The last row reached is 20 x 499 = 9980, which the screen counts from one as #9981.
  for (int row = 0; row < 10'000; row += 499) player.tap("rows[" + std::to_string(row) + "]");
  player.expect("Chose #9981");
  EXPECT_THAT(player.texts(), testing::Contains(testing::MatchesRegex("([5-9]|1[0-4]) cells")));
}

TEST(Driver, FailsOnWhatAPlayerCouldNotDoAndOnAMissingSprite) {
  Player player;
  player.stage("kit");
  EXPECT_THROW(player.tap("locked"), PlayError);
  EXPECT_THROW(player.tap("\"PUBLISH\""), PlayError);

  const auto& members = player.program().scenes.scene().root().guests().front()->members();
  const auto named = [&](const std::string& name) {
    return *std::ranges::find(members, name, &engine::Widget::widget_name);
  };
  // Setting the sprite raises nothing yet; the error comes with the wait, when the image is to be
  // drawn.
  dynamic_cast<engine::Image&>(*named("logo")).set("Loga/none");
  EXPECT_THAT([&] { player.wait(0.1); }, testing::ThrowsMessage<PlayError>(testing::HasSubstr("Loga/none")));

  // The clean result before the long text shows that the fault found afterwards comes from that
  // text.
  EXPECT_THAT(player.layout_faults(), testing::IsEmpty());
  dynamic_cast<engine::Text&>(*named("echo")).set(std::string(200, 'W'));
  EXPECT_THAT(player.layout_faults(), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace driver
