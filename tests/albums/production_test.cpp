/*
 * Takes the fixture's album through its months of production to the decision, the pre-orders, the
 * final rating and the sales potential. PlytyInProductionAction is the monthly step; small labels
 * stop at a decision, while from level 3 the album waits for a pre-order to be bought. The rule
 * tests call completion functions directly with draws pinned to one end.
 */
#include "album_fixture.h"
#include "albums/rules/completion.h"

namespace label {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

class AlbumProduction : public AlbumTest {
 protected:
  // Counts the months until the decision is asked for or the album is finished, and gives up after 20.
  int months_to_next_event() {
    int months = 0;
    // The stop is checked before each month, so a result of 0 means that the event was already
    // there, and 20 that none came.
    for (; months < 20 && !game.month.block_tracklist && state.PlytaInProductionUse; ++months) {
      PlytyInProductionAction(game);
    }
    return months;
  }
};

TEST_F(AlbumProduction, ASmallLabelDecidesInTheSixthMonthAndMayBuyThreeMore) {
  EXPECT_EQ(months_to_next_event(), 6);
  // A further month without a decision must not finish the album.
  PlytyInProductionAction(game);
  EXPECT_TRUE(state.PlytaInProductionUse);

  open_decision(game);
  performer.To_End = -1;
  producer.price = 400'000;
  EXPECT_EQ(cost_moretime(game), 10'750);
  buy_more_time(game, 10'750);
  EXPECT_EQ(album.stan_procent, 100);
  // The completion is full at once, but the three bought months must still pass before the next
  // stop.
  EXPECT_EQ(months_to_next_event(), 3);

  publish_album(game);
  EXPECT_EQ(months_to_next_event(), 1);
  EXPECT_THAT(game.release.Plyty, ElementsAre(album.id));
  // Finishing hands the studio and the artists back for the next album.
  EXPECT_TRUE(studio.open && performer.avaible_newcd);
}

TEST_F(AlbumProduction, ABigLabelWaitsForAPreorderAndSellsItForFourMonths) {
  wytwornia.level = 3;
  // The helper's limit is reached: no decision comes up and the album only reports that it is
  // ready.
  EXPECT_EQ(months_to_next_event(), 20);
  EXPECT_EQ(headers().back(), "Album ready to be released");
  buy_preorder(game, 1);
  EXPECT_EQ(months_to_next_event(), 4);
  EXPECT_EQ(album.PreorderCount, 45);
}

TEST_F(AlbumProduction, PreordersFollowTheTierAndNeverRunBackwards) {
  struct Case {
    int tier, popularity;
    Count copies;
  };
  performer.CA = 10;
  wytwornia.GoldenTime = true;
  // The tier sets the copies per point of popularity: 90 gives 18'000, 27'000 or 45'000. The
  // doubling and the extra thousands need a popularity of 90, so 89 in tier 3 sells just 89 x 500
  // = 44'500. A negative popularity sells none instead of taking copies back.
  for (const Case& each : {Case{1, 90, 18'000 + 9'000 + 2'000 + 500 + 200}, Case{2, 90, 2 * 27'000 + 4'000},
                           Case{3, 90, 2 * 45'000 + 7'000 + 7'000}, Case{3, 89, 44'500}, Case{2, -20, 0}}) {
    album.PreorderSelect = each.tier;
    album.popularity = each.popularity;
    album.PreorderCount = 1;
    // Copies and cash add up over months, so both start from zero in each case.
    album.PreorderSold = wytwornia.cash = 0;
    always_draw(kLow);
    sell_preorders(game, album);
    EXPECT_EQ(album.PreorderSold, each.copies);
    EXPECT_EQ(wytwornia.cash, each.copies * (each.tier == 3 ? 80 : 70));
  }
}

TEST_F(AlbumProduction, TheRatingMessageQuotesTheFinalQuality) {
  struct Case {
    int level, stars, studio, completion;
    std::int64_t draws;
    int quality;
  };
  // Four requirements are met.
  for (const Case& each :
       {Case{1, 8, 10, 99, kHigh, 81 - 7 - 6}, Case{7, 8, 10, 75, kLow, 69}, Case{7, 8, 10, 69, kLow, 35},
        Case{7, 8, 10, 80, kLow, 58}, Case{7, 8, 10, 98, kLow, 63}, Case{7, 9, 10, 99, kHigh, 77 - 1}}) {
    wytwornia.level = each.level;
    performer.CA = producer.CA = each.stars;
    studio.quality_for(performer.typ) = each.studio;
    album.stan_procent = each.completion;
    // The rating is looked up as the second message, so those of the case before must go.
    state.Messages.clear();
    always_draw(each.draws);
    PlytaFinishAction(game, album);
    EXPECT_EQ(album.quality, each.quality);
    EXPECT_THAT(state.Messages.nth(1).message, EndsWith("\n" + std::to_string(each.quality) + " / 100"));
  }
}

TEST_F(AlbumProduction, TheWeakestAlbumStopsAtZero) {
  performer.CA = producer.CA = performer.record = producer.record = 1;
  // Overwrites the label's own studio through the reference, which leaves it without the fixture's
  // equipment.
  studio = Studio{.DAW_SELECTED = 0};
  album.marketing = 19;
  album.stan_procent = 99;
  random.script({2, 38, kLow, kLow, kLow, kLow, 6});
  PlytaFinishAction(game, album);
  // Penalties outweigh everything else here, so the result rests on the lower bound; the release
  // must keep it too.
  EXPECT_EQ(album.quality, 0);
  EXPECT_EQ(headers().front(), "ANGER ARTISTS!");
  EXPECT_EQ(wytwornia.like, 750);
  always_draw(kLow);
  release_album(game, album);
  EXPECT_EQ(album.RecordQuality, 0);
}

TEST_F(AlbumProduction, SalesPotentialByLevel) {
  struct Case {
    int level, quality, marketing;
    Money budget;
    int videos;
    Count copies;
  };
  // Copies are written as the sum that leads to them. At level 3 a quality of 88 with marketing 25
  // gives 137'280 - 264 = 137'016. The last row shows that a quality of 30 sells nothing at level
  // 5, even with a budget of 100 million.
  for (const Case& each : {
           Case{2, 88, 100, 1'000'000, 1, 1'000 + 20'000 + 88 * 14 * 5 * 2 * 60},
           Case{3, 87, 40, 0, 0, 5'000 + 87 * 10 * 2 * 3 * 68},
           Case{3, 88, 25, 0, 0, -3 * 88 + 88 * 3 * 520},
           Case{5, 50, 19, 0, 1, 25'000},
           Case{10, 90, 100, 700'000'000, 0, 100 + 50'000 + 90 * 5 * 7 + 5'000'000},
           Case{5, 30, 100, 100'000'000, 0, 0},
       }) {
    const Plyta finished{
        .quality = each.quality, .marketing = each.marketing, .marketing_koszt = each.budget, .video = each.videos};
    always_draw(kLow);
    EXPECT_EQ(POLICZ_DO_SPRZEDANIA(finished, each.level, random), each.copies);
  }
}

}  // namespace
}  // namespace label
