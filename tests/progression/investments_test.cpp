/*
 * Checks the rules by which a label spends its money on the CEO's training, legends, collectors'
 * items and marketing, and creates its own star, by calling them directly with figures set to
 * their exact bounds. Several refuse a balance equal to the price, while an auctioned item sells
 * for exactly its price. The monthly runs, for auctions and for marketing, are called by the tests
 * in place of a month end, with scripted draws where a result depends on chance.
 */
#include "label_core/rules/releases.h"
#include "progression/rules/auctions.h"
#include "progression/rules/ceo.h"
#include "progression/rules/goal_reached.h"
#include "progression/rules/legends.h"
#include "progression/rules/marketing.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using CeoRules = support::LabelFixture;
using LegendRules = support::LabelFixture;
using AuctionRules = support::LabelFixture;
using MarketingRules = support::LabelFixture;

TEST_F(CeoRules, StarsAndPricesChangeAtTheirBounds) {
  for (const auto& [sum, stars] : {std::pair{10, 0}, {11, 1}, {26, 1}, {27, 2}, {42, 6}, {43, 7}, {58, 9}, {59, 10}}) {
    EXPECT_EQ(StarReturn(CEO(sum / 3, sum / 3, sum - sum / 3 * 2)), stars) << sum;
  }
  for (const auto& [level, price] :
       {std::pair{6, 500'000}, {7, 1'000'000}, {12, 1'000'000}, {13, 2'000'000}, {15, 2'000'000}, {16, 3'000'000}}) {
    EXPECT_EQ(training_refusal(level, price), "You do not have enough money!") << level;
    EXPECT_EQ(training_refusal(level, price + 1), std::nullopt) << level;
  }
  // The top level is tested before the money, so no cash still gives this answer.
  EXPECT_EQ(training_refusal(20, 0), "Maximum level!");
}

TEST_F(CeoRules, ATrainingTestsTheGoalsOwnSkillAndEarnsNothingInGoldenTime) {
  // The other two skills are at 20, so testing either of them instead would wrongly meet the goal
  // of 5.
  state.ceo = CEO(20, 4, 20);
  wytwornia.GoldenTime = true;
  wytwornia.zadanie.type = kSkillGoals;
  wytwornia.zadanie.time = 1;
  wytwornia.zadanie.ilosc = 5;
  EXPECT_FALSE(finish_training(game, 0));
  state.ceo.marketing = 5;
  EXPECT_TRUE(finish_training(game, 0));
  EXPECT_EQ(wytwornia.GoldTimeCurrent, 0);
}

TEST_F(LegendRules, AJumpIsNotCalledOutAndTheLastDollarIsKept) {
  Money price = 0;
  random.script({80, 81, 95, 96});
  EXPECT_EQ(raise_rival_bid(random, price), std::nullopt);
  EXPECT_EQ(raise_rival_bid(random, price), 10'000);
  EXPECT_EQ(raise_rival_bid(random, price), 20'000);
  EXPECT_EQ(raise_rival_bid(random, price), 30'000);
  // The called raises come to 60,000, so the silent jump added the other 20,000.
  EXPECT_EQ(price, 80'000);

  wytwornia.cash = price;
  EXPECT_FALSE(buy_legend(wytwornia, state.Legends.front(), price));
  EXPECT_EQ(wytwornia.rep, 0);
}

TEST_F(AuctionRules, AnOfferRunsOutAndIsDrawnAgain) {
  wytwornia.level = 6;
  run_collectors_auctions(game);
  EXPECT_EQ(item_on_offer(game), nullptr);

  wytwornia.level = 7;
  // Ten runs keep the offer; the eleventh draws a new one from the scripted 16 and leaves ToEnd at
  // 11.
  for (int month = 0; month < 10; ++month) run_collectors_auctions(game);
  EXPECT_EQ(item_on_offer(game)->level, 15);
  random.script({16});
  run_collectors_auctions(game);
  EXPECT_EQ(item_on_offer(game)->level, 1);
  EXPECT_EQ(game.auctions.ToEnd, 11);
}

TEST_F(AuctionRules, EachItemButTheLastSellsOnceForExactCash) {
  wytwornia.level = 7;
  int bought = 0;
  // Each run after a sale offers another item until there is none. The asserts matter here: an
  // item that could not be bought would stay for sale, and the loop might not end.
  for (run_collectors_auctions(game); item_on_offer(game) != nullptr; run_collectors_auctions(game), ++bought) {
    wytwornia.cash = PriceReturn(item_on_offer(game)->level) - 1;
    ASSERT_EQ(buy_item_on_offer(game), 0);
    ++wytwornia.cash;
    ASSERT_GT(buy_item_on_offer(game), 0);
    ASSERT_EQ(wytwornia.cash, 0);
    wytwornia.cash = 2'000'000'000;
    ASSERT_EQ(buy_item_on_offer(game), 0);
  }
  EXPECT_EQ(bought, 16);
}

TEST_F(AuctionRules, AnOwnStarNeedsTwoCharactersAndFollowsTheOtherTopStars) {
  // One character though more than one byte in UTF-8, so the length has to be counted in
  // characters.
  EXPECT_FALSE(create_own_star(game, "Ż", kPop, true));
  const auto top_stars = std::ranges::count(state.ARTIST.snapshot(), 10, &Artist::CA);
  ASSERT_TRUE(create_own_star(game, "  ", kPop, true));
  // Places count from 0, so the place after the top stars has their number, counted before the new
  // one joined.
  EXPECT_EQ(state.ARTIST.nth(static_cast<int>(top_stars))->name, "  ");
}

TEST_F(MarketingRules, DepartmentsFillTheSlotsInOrderAndStopAtLevelSeven) {
  wytwornia.cash = 6'000'000;
  ASSERT_TRUE(open_department(game, 3));
  EXPECT_FALSE(open_department(game, 0));
  // The first department leaves exactly the price of the second, which is not enough; one dollar
  // more is.
  ++wytwornia.cash;
  ASSERT_TRUE(open_department(game, 0));
  Marketing& second = wytwornia.MarketingDepartment[1];
  EXPECT_EQ(second.Name, "FACEBOOK");

  random.script({0, 1'000'000});
  MarketingDepartmentsUpdate(game);
  EXPECT_EQ(wytwornia.MarketingDepartment[0].followers, 250);
  EXPECT_EQ(second.followers, 3'999);

  second.level = 7;
  EXPECT_FALSE(improve_department(game, second));
  // Money is tested before the level here, so a full department reports missing cash first.
  EXPECT_EQ(game.requests.InfoPanel.text, "You don't have enough money.");
  wytwornia.cash = 16'000'001;
  EXPECT_FALSE(improve_department(game, second));
  EXPECT_EQ(game.requests.InfoPanel.text, "Max Level");
}

TEST_F(MarketingRules, PowerJumpsAfterTheFirstTwoSteps) {
  for (const auto& [budget, power] :
       {std::pair{0, 0}, {5'000, 1}, {5'001, 12}, {10'000, 12}, {10'001, 23}, {400'000, 99}}) {
    EXPECT_EQ(MarketingPowerCount(budget), power) << budget;
  }
}

TEST_F(MarketingRules, TheMonthlyEffectDependsOnTheLevelsAndOnTheAlbum) {
  struct Case {
    int levels;
    bool with_album;
    int popularity;
    Count views;
  };
  for (const Case& each : {Case{4, false, 0, 1'020'000}, Case{5, false, 0, 1'100'000}, Case{3, true, 3, 1'100'000},
                           Case{14, true, 14, 1'100'000}, Case{15, true, 11, 1'100'000}}) {
    // The levels go to two departments, 15 as 7 and 8, and their sum decides: without an album, 4
    // adds 2% to the views and 5 adds 10%.
    wytwornia.MarketingDepartment[0].level = each.levels / 2;
    wytwornia.MarketingDepartment[3].level = each.levels - each.levels / 2;
    wytwornia.PlytaPromote->OnPromote = each.with_album;
    wytwornia.PlytaPromote->popularity = 0;
    wytwornia.VideoPromote->OnPromote = true;
    wytwornia.VideoPromote->allviews = 1'000'000;
    random.script({99});
    MarketingAction(game);
    EXPECT_EQ(wytwornia.PlytaPromote->popularity, each.popularity) << each.levels;
    EXPECT_EQ(wytwornia.VideoPromote->allviews, each.views) << each.levels;
  }
}

TEST_F(MarketingRules, ASecondCampaignUnmarksOnlyTheItemItReplaces) {
  wytwornia.cash = 10'000'000;
  wytwornia.GoldenTime = true;
  const PlytaPtr first = add_album();
  const PlytaPtr second = add_album();
  const VideoPtr video = new_video(game, first->tracklist.front());
  video->allviews = 0;

  random.script({49, 0, 0, 50, 99});
  start_album_campaign(game, first);
  start_video_campaign(game, video);
  start_album_campaign(game, second);
  EXPECT_EQ(first->popularity, 99);
  EXPECT_EQ(second->popularity, 98);
  EXPECT_EQ(video->allviews, 7'000'000);
  EXPECT_FALSE(first->OnPromote);
  EXPECT_TRUE(second->OnPromote && video->OnPromote);

  video->allviews = kMostViews - 1;
  // Growth stops at kMostViews, so a figure one below it gains a single view.
  MarketingAction(game);
  EXPECT_EQ(video->allviews, kMostViews);
}

}  // namespace
}  // namespace label
