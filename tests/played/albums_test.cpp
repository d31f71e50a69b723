/*
 * Plays the label game through its screens with short scripts of taps, waits and expected texts,
 * then checks the cash, rounds and messages behind them. Each test starts its own Player from a
 * named stage, and the later steps build on the earlier ones, so their order matters. Pointers and
 * references into the game state are taken once and read again later to see what the taps changed.
 * The last two tests check layout instead: a dialog that opens twice, and two boxes that must not
 * overlap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QRegularExpression>

#include "driver/player.h"
#include "frontend/game_window.h"
#include "frontend/item_search.h"

namespace driver {
namespace {

// The inner loop runs until no CLOSE can be tapped, because one month may bring several popups and
// a later tap on NewRoundAction needs them out of the way.
void play_months(Player& player, int months) {
  for (int month = 0; month < months; ++month) {
    player.play("tap NewRoundAction\n wait 5");
    while (player.can_tap("\"CLOSE\"")) player.play("tap \"CLOSE\"\n wait 1");
  }
}

std::vector<std::string> inbox_headers(const label::LabelGame& game) {
  std::vector<std::string> headers;
  for (const label::QV_Message& message : game.state.Messages.values()) headers.push_back(message.header);
  return headers;
}

TEST(Albums, TheFirstAlbumFromTheWizardToTheShops) {
  Player player;
  player.play(R"(stage first-album
                 tap "SALES"
                 tap "NEW ALBUM"
                 cannot "NEXT"
                 tap "PERFORMER"
                 tap "CHOOSE"
                 wait 1
                 tap "PRODUCER"
                 tap "CHOOSE"
                 wait 1
                 tap "NEXT"
                 expect "$1M"
                 tap "NEXT"
                 tap "NEXT"
                 expect "Faster production"
                 tap "NEXT"
                 doubletap "START PRODUCTION"
                 wait 1
                 expect "$900K")");
  const label::LabelGame& game = player.label();
  const label::PlytaPtr album = game.state.plyta;
  EXPECT_EQ(game.label().cash, 800'000);
  EXPECT_EQ(album->SprzedanychText, "IN PRODUCTION");

  play_months(player, 6);
  EXPECT_TRUE(player.sees("97 / 100") || player.sees("98 / 100"));
  player.play(R"(cannot NewRoundAction
                 tap "PUBLISH"
                 tap NewRoundAction
                 await "CLOSE")");
  EXPECT_EQ(game.state.tura, 7);

  // Read while the popup is still open, before the next round pays out. The double tap closes the
  // popup and also takes tura from 7 to 8, so the cash grows by one round: the album's dochod plus
  // 1,500,000.
  const label::Money cash = game.label().cash;
  player.double_tap("\"CLOSE\"");
  EXPECT_EQ(game.state.tura, 8);
  EXPECT_EQ(game.label().cash, cash + album->dochod + 1'500'000);
  EXPECT_THAT(inbox_headers(game),
              testing::IsSupersetOf({"Released album!", "Unfinished album!", "SALES OF NEW ALBUM"}));
}

// A player who is still pressing the faders when the game ends must not land on the album's PROMOTE behind it.
TEST(Albums, TapsLeftOverFromAPromotionBuyNoOther) {
  Player player;
  player.play(R"(stage hit-label
                 tap "SALES"
                 tap "ALBUMS"
                 tap list[0]
                 wait 1
                 tap PromoteAlbumMethod
                 wait 1)");
  // Both places are noted while the promotion is open, since its buttons cannot be found by name
  // once it has ended. The later taps go to bare pixels and hit whatever lies there by then.
  const std::vector<std::pair<int, int>> pushes{player.reach("PromotionGame.add1"), player.reach("PromotionGame.add2")};
  player.wait_until([&player] { return player.can_tap("PromoteAlbumMethod"); }, "the end of the promotion");
  const label::LabelGame& game = player.label();
  // Read after the promotion has ended, so a change from here on can only come from the leftover
  // taps.
  const label::Money cash = game.label().cash;

  for (const std::pair<int, int>& pixel : pushes) player.tap_at(pixel);
  player.wait(2);
  EXPECT_FALSE(player.can_tap("PromotionGame.add2"));
  EXPECT_EQ(game.label().cash, cash);
  EXPECT_TRUE(player.can_tap("PromoteAlbumMethod"));
}

TEST(Albums, APreorderRunsFourMonths) {
  Player player;
  // The delimiter is needed because the last line of the script contains )", which would end a
  // plain raw string.
  player.play(R"play(stage preorder
                 tap "SALES"
                 tap open_album
                 tap "START PRE-ORDER"
                 cannot "2M$"
                 doubletap "500k$"
                 wait 1
                 expect "PRE-ORDER: 0"
                 expect "PROMOTE (60k$)")play");
  const label::Plyta& album = *player.label().state.plyta;
  EXPECT_EQ(player.label().label().cash, 1'500'000);
  EXPECT_EQ(album.popularity, 75);

  player.play(R"play(tap promote
                     wait 11
                     tap "PROMOTE (240k$)"
                     wait 11
                     escape
                     wait 1)play");
  // 1,500,000 less the two promotions of 60,000 and 240,000.
  EXPECT_EQ(player.label().label().cash, 1'200'000);
  EXPECT_EQ(album.TO_END_SALE, -5);

  play_months(player, 4);
  player.expect("RATING");
  EXPECT_EQ(album.PreorderCount, 45);
}

// The box around the drawn text that matches, in window coordinates.
QRectF box_around(Player& player, const QRegularExpression& text) {
  for (QQuickItem* item : frontend::drawn_items(*player.window().contentItem())) {
    if (!text.match(item->property("text").toString()).hasMatch()) continue;
    // The climb starts at the text item itself and stops at the nearest box. If a matching text
    // has no box above it, the search goes on with the next item.
    for (QQuickItem* box = item; box; box = box->parentItem())
      if (box->property("isBox").toBool()) return box->mapRectToScene({0, 0, box->width(), box->height()});
  }
  return {};
}

// A hidden dialog waits outside the window: it must come back laid out, and stay away while it is closed.
TEST(Albums, TheStreamingPlatformIsLaidOutEachTimeItOpens) {
  Player player;
  player.stage("hit-label");
  player.play("tap \"SALES\"\n tap \"MARKETING\"\n wait 1");
  for (int opening = 0; opening < 2; ++opening) {
    player.play("tap \"STREAMING\"\n wait 1");
    EXPECT_TRUE(player.sees("LISTENERS"));
    EXPECT_THAT(player.layout_faults(), testing::IsEmpty());
    player.play("escape\n wait 1");
    EXPECT_FALSE(player.sees("LISTENERS"));
  }
}

TEST(Albums, AStreamingPayoutShowsBesideTheLevelUpOfItsMonth) {
  Player player;
  player.stage("streaming-payday");
  player.play("tap \"NEXT ROUND\"\n wait 1.2");

  const QRectF payout = box_around(player, QRegularExpression("^STREAMING PAYMENT$"));
  const QRectF level = box_around(player, QRegularExpression("^LEVEL \\d+!$"));
  // An empty rectangle intersects nothing, so without these two checks a popup that never appeared
  // would pass the overlap test.
  ASSERT_FALSE(payout.isEmpty());
  ASSERT_FALSE(level.isEmpty());
  EXPECT_FALSE(payout.intersects(level));
}

}  // namespace
}  // namespace driver
