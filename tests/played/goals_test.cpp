/*
 * Plays the label game's goals, achievements, auctions, legends and marketing from prepared stages
 * and checks their effect on cash and scores. Chance is fixed by queuing the numbers that the game
 * will draw, so rewards and rival bids come out as exact sums. Double taps stand where a payment
 * must happen once. save_and_load and end_month carry a test across a restart or into the next
 * month.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include <algorithm>
#include <tuple>
#include <vector>

#include "driver/player.h"
#include "frontend/game_window.h"
#include "frontend/item_search.h"
#include "label_core/rules/saves.h"

namespace driver {
namespace {

// The restart lies between saving and loading, so what a test sees afterwards comes from slot 0.
// The state is loaded before MainScene, which then opens on it. Handles into the state have to be
// taken after this call. A failed ASSERT ends only this helper, not the calling test.
void save_and_load(Player& player) {
  ASSERT_TRUE(label::save(player.label(), 0));
  player.restart();
  ASSERT_TRUE(label::WCZYTAJ(player.label(), 0));
  player.program().scenes.load("MainScene");
  player.wait(0.1);
}

TEST(PlayedGoals, TheSecondLevelBringsNewTasksAndTheFirstGoal) {
  Player player;
  player.play(R"(stage level-up
                 cannot GoalButton.ButtonClick
                 tap "NEXT ROUND"
                 expect "LEVEL 2!"
                 await "NEW LEVEL OF LABEL!"
                 escape
                 wait 1
                 absent "LEVEL 2!"
                 expect "EXPIRES: "
                 tap "LEVEL TASKS"
                 wait 1
                 expect "CASH: 8M"
                 expect "SELL: 1M copies")");
}

TEST(PlayedGoals, ARewardSurvivesASaveAndScoresOnce) {
  Player player;
  player.stage("cash-reward");
  save_and_load(player);
  // Read after the load, so the gain below is measured from the restored balance.
  const label::Money cash = player.label().label().cash;
  player.tap("GoalCard.ButtonClick");
  player.expect("CEO: NEGOTIATE: 7");
  player.expect("CURRENT: 7");
  // These numbers are queued just before the reward is taken, which draws them in this order; the
  // last becomes the $8M paid.
  player.services().random.script({11, 1, 8'000'000});
  player.play(R"(doubletap "TAKE REWARD"
                 wait 1.3
                 expect "MONEY AWARD"
                 expect "+$8M"
                 doubletap "CONTINUE"
                 wait 1
                 absent "CURRENT: "
                 cannot "TAKE REWARD")");
  EXPECT_EQ(player.label().label().cash, cash + 8'000'000);
  EXPECT_EQ(player.label().label().ScoreDynamicGoals, 5);
}

TEST(PlayedGoals, AnAchievementPaysOnceAndStaysCollected) {
  Player player;
  player.stage("label-achievements");
  // A copy, not a reference: it has to keep the old cash and scores while the game changes its
  // own.
  const label::Wytwornia before = player.label().label();
  player.services().random.script({7'250'000});
  player.play(R"(tap open_achievements
                 cannot rows[3]
                 doubletap rows[0]
                 expect "+$7.25M"
                 tap rows[11])");
  EXPECT_EQ(player.label().label().cash, before.cash + 7'250'000);
  // The two rows add 1 and 110 to the score, while the cash grew only by the sum drawn for row 0,
  // so row 11 pays no money.
  EXPECT_EQ(player.label().label().ScoreAchiv, before.ScoreAchiv + 1 + 110);

  save_and_load(player);
  player.play(R"(tap open_achievements
                 cannot rows[0]
                 expect "ROUND: 7")");
}

TEST(PlayedCeo, ATrainingIsPaidOnceAndCompletesTheGoal) {
  Player player;
  // The delimiter x is needed because the script holds )" in "IMPROVE: ($1M)". The step costs
  // $500k, and cash of 1,500,000 shows that the second of the two taps bought nothing more.
  player.play(R"x(stage skill-goal
                  tap open_side_panel
                  wait 0.5
                  tap "MANAGE YOUR CHARACTER"
                  wait 0.5
                  doubletap ImproveCash[0]
                  escape
                  await "SKILL IMPROVED!"
                  expect "NEGOTIATING:     7/20"
                  expect "IMPROVE: ($1M)"
                  expect "GOAL COMPLETED!")x");
  const label::Wytwornia& label = player.label().label();
  EXPECT_EQ(label.cash, 1'500'000);
  EXPECT_EQ(label.GoldTimeCurrent, 3);
  EXPECT_TRUE(label.zadanie.completed);

  // A reward raises a skill from outside, and the dial follows.
  player.label().state.ceo.marketing = 19;
  player.label().requests.CeoManager.create = true;
  player.wait(0.1);
  // The count must be exactly one: none would mean a stale dial, and two that another text reads
  // the same.
  EXPECT_EQ(std::ranges::count(player.texts(), "19"), 1);
}

// Where the drawn texts that read `text` lie: each as itself, or as the box around it.
std::vector<QRectF> places_of(Player& player, const char* text, bool boxed) {
  std::vector<QRectF> places;
  for (QQuickItem* item : frontend::drawn_items(*player.window().contentItem())) {
    // A text may be drawn in a form other than its full wording, so wholeText is compared as well.
    if (item->property("text").toString() != text && item->property("wholeText").toString() != text) continue;
    while (boxed && item != nullptr && !item->property("isBox").toBool()) item = item->parentItem();
    // Scene coordinates make the rectangles of different parents comparable. A text without a box
    // around it is left out when the box is asked for.
    if (item != nullptr) places.push_back(item->mapRectToScene({0, 0, item->width(), item->height()}));
  }
  return places;
}

// A banner that comes while a dialog shows leaves the dialog's title in sight.
TEST(PlayedBanners, LeaveTheTitlesOfDialogsInSight) {
  const auto cases = {
      std::tuple{R"x(stage skill-goal
                    tap open_side_panel
                    wait 0.5
                    tap "MANAGE YOUR CHARACTER"
                    wait 0.5
                    tap "IMPROVE: ($500k)"
                    wait 3.7)x",
                 "GOAL COMPLETED!", "MANAGE YOUR CHARACTER"},
      {R"x(stage award-contender
          tap "SALES"
          tap "ALBUMS"
          tap list[0]
          wait 1
          tap AddAwardss
          wait 1
          tap "GRAMMY"
          tap add_award
          escape
          wait 1
          escape
          tap "NEXT ROUND"
          tap LegendAnnouncement.EXIT
          await "AND THE WINNER IS"
          wait 2)x",
       "ACHIEVEMENT UNLOCKED", "Grammy"},
  };
  for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
    for (const auto& [script, banner, title] : cases) {
      SCOPED_TRACE(testing::Message() << width << "x" << height << " " << title);
      // Each pair of window size and case gets a player of its own, so no banner or dialog is left
      // from the one before.
      Player player({.width = width, .height = height});
      player.play(script);
      const std::vector<QRectF> banners = places_of(player, banner, true);
      const std::vector<QRectF> titles = places_of(player, title, false);
      ASSERT_EQ(banners.size(), 1);
      // Without this check the loop below would pass with no title on the screen. A title can be
      // drawn in several places, and the banner must keep clear of each.
      ASSERT_FALSE(titles.empty());
      for (const QRectF& place : titles) EXPECT_FALSE(banners.front().intersects(place));
    }
  }
}

TEST(PlayedLegends, TheWinnerPaysTheFinalPriceOnce) {
  Player player;
  player.play(R"(stage legend-offer
                 tap "NEXT ROUND"
                 await "START: ROUND 23"
                 stage legend-auction)");
  engine::Random& random = player.label().random();
  const auto script = [&random](int draws, int value) {
    for (int draw = 0; draw < draws; ++draw) random.script({value});
  };
  // The month runs on behind the bidding and shares its draws, so the rivals hold back until it is over.
  script(100'000, 0);
  player.play(R"(tap "NEXT ROUND"
                 expect "COPIES SOLD: 10.6M"
                 wait 5)");
  // A new generator drops the zeros still queued; otherwise they would be drawn before the values
  // that steer the auction.
  random = engine::Random(1);
  // Queued values are drawn in order: ten of 81 first, then 248 zeros that hold the rivals back
  // again.
  script(10, 81);
  script(248, 0);
  for (int raise = 0; raise < 12; ++raise) player.tap("increase");
  // The button is refused when its price first shows and can be tapped only after the 1.6 seconds,
  // so the wait has to come before the purchase.
  player.play(R"x(await "BUY (1.12M$)"
                  cannot buyButton
                  wait 1.6)x");
  const label::Wytwornia before = player.label().label();
  player.play(R"(doubletap buyButton
                 expect "REPUTATION +4")");
  // The double tap must take the 1,100,000 once; a second payment would double the difference.
  EXPECT_EQ(before.cash - player.label().label().cash, 1'100'000);
  EXPECT_EQ(player.label().label().rep, before.rep + 4);
  player.wait(1.6);
  player.absent("LEGEND AUCTION");
}

void end_month(Player& player) {
  player.tap("\"NEXT ROUND\"");
  player.wait(5);
  // A month can end with popups over the main screen, so they are closed one at a time until the
  // next round can be tapped. The limit of five keeps a stuck screen from looping for ever; the
  // caller's next tap then fails.
  for (int popup = 0; popup < 5 && !player.can_tap("\"NEXT ROUND\""); ++popup) {
    player.escape();
    player.wait(1.5);
  }
}

TEST(PlayedMarketing, ACampaignRunsForFourMonthsAcrossASave) {
  Player player;
  player.play(R"x(stage no-marketing
                  tap "SALES"
                  tap "MARKETING"
                  tap "NEW DEPARTMENT"
                  tap offers[1].OpenDepartmentButton
                  expect "BUDGET: $1,500/ROUND"
                  tap "NEW DEPARTMENT"
                  cannot offers[1].OpenDepartmentButton
                  escape
                  tap "INSTAGRAM"
                  doubletap "IMPROVE ($1.5M)"
                  await "LEVEL: 1"
                  expect "$3,000/ROUND"
                  escape
                  expect "BUDGET: 3,000/ROUND"
                  tap "NEW CAMPAIGN"
                  wait 1.2
                  tap AlbumInfo
                  wait 0.5
                  cannot NewCampaignStartAlbum
                  escape
                  wait 0.5
                  doubletap "START ($750k)"
                  wait 1)x");
  EXPECT_EQ(player.label().label().cash, 4'750'000);

  save_and_load(player);
  // Looked up after the load, because the album has to be the one in the restored state.
  const label::PlytaPtr album = player.label().state.PLYTY_MOJE_WYDANE.nth(0);
  player.play(R"(tap "SALES"
                 tap "MARKETING")");
  // Each month is checked before it is ended, so the fourth still counts as promoted, and only the
  // fourth end_month closes the campaign.
  for (int month = 1; month <= 4; ++month) {
    player.expect("MONTH " + std::to_string(month) + " OF 4");
    EXPECT_TRUE(album->OnPromote);
    end_month(player);
  }
  player.expect("Promote an album or a video");
  player.absent("FOLLOWERS: 0");
  EXPECT_FALSE(album->OnPromote);
}

TEST(PlayedAuctions, LevelSevenBringsAnItemAndLevelEightAnOwnStar) {
  Player player;
  player.stage("next-campaign");
  player.label().state.tura = 80;
  end_month(player);
  player.play(R"(tap open_auctions
                 wait 0.5
                 expect "$1B"
                 expect "+950"
                 expect "END: ROUND: 91"
                 tap "YOUR OWN STAR"
                 expect "Available from level 8"
                 escape)");

  // The variable hides the namespace of the same name, but label::Artist and label::kMetal below
  // still work, since a name before :: is looked up only among namespaces and types. Being a
  // reference, it shows the cash as it stands after the purchases.
  label::Wytwornia& label = player.label().label();
  label.level = 8;
  // The item takes $1B of this and the star the remaining 500 million, which leaves exactly 0.
  label.cash = 1'500'000'000;
  player.play(R"(doubletap BuyAuction
                 wait 3
                 tap open_auctions
                 expect "No item on offer"
                 tap "YOUR OWN STAR"
                 wait 0.5
                 tap CreateProducer
                 escape
                 type ArtistNameInput "Jo"
                 tap BackGenre
                 tap "CONFIRM"
                 expect "The artist has been added.")");
  EXPECT_EQ(label.cash, 0);
  EXPECT_EQ(label.ScoreAuctions, 950);
  // The copy is kept in a variable so that the iterator found and the end it is compared with
  // belong to one list.
  const auto artists = player.label().state.ARTIST.snapshot();
  const auto star = std::ranges::find(artists, "Jo", &label::Artist::name);
  ASSERT_NE(star, artists.end());
  EXPECT_EQ(std::tuple((*star)->CA, (*star)->typ, (*star)->producent), std::tuple(10, int{label::kMetal}, true));
}

}  // namespace
}  // namespace driver
