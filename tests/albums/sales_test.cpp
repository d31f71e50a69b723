/*
 * Checks what an album sells after its release and what the sales do to its label and performer.
 * The tests set the fixture's shared album, performer, producer and label records by hand, call a
 * rule on the game, then read the same records and the news headlines back. Random draws are
 * pinned low before exact figures are expected. Some tests run several months in a row, because a
 * later month must not repeat what an earlier one announced.
 */
#include "album_fixture.h"

namespace label {
namespace {

using ::testing::ElementsAre;

class AlbumSales : public AlbumTest {
 protected:
  // Leaves the album past its first month, so a test about preorders has to set first_week again
  // afterwards.
  void put_on_sale(Count potential, int months, int popularity) {
    album.first_week = false;
    album.release_date = 1;
    album.Do_sprzedania = potential;
    album.TO_END_SALE = months;
    album.popularity = popularity;
    always_draw(kLow);
  }
};

TEST_F(AlbumSales, TheReleaseFixesBandsStreamsAndFirstSales) {
  album.quality = 93;
  album.popularity = 90;
  album.Do_sprzedania = 500'000;
  album.PreorderSold = 100'000;
  album.tracklist = {std::make_shared<Track>(0, "A", 40, 0, ""), std::make_shared<Track>(0, "A", 40, 0, "")};
  // Both tracks are built alike and only the second gets a video, so the gap between the stream
  // potentials 43 and 83 comes from the single.
  album.singles = {new_video(game, album.tracklist[1])};
  performer.spec = kSpecLive;
  producer.spec = kSpecQuality;
  state.SpotifyOpen = true;
  always_draw(kLow);

  EXPECT_EQ(release_album(game, album).SoldMax, 100'000 + 2'000 + 100'000);
  EXPECT_EQ(wytwornia.GoldTimeCurrent, 19);
  EXPECT_THAT((std::array{album.t1, album.t2, album.t3, album.temp1}), ElementsAre(61, 64, 26, 51));
  EXPECT_EQ(state.StreamList.at(0)->StreamPotential, 43);
  EXPECT_EQ(state.StreamList.at(1)->StreamPotential, 83);
  EXPECT_EQ(state.spotify.PaymentDate, 11);
  EXPECT_EQ(state.Zadania.nth(10).current, 1);
}

TEST_F(AlbumSales, AVideoStillBeingShotEarnsNoPraise) {
  album.video = 1;
  end_reveal(game, album);
  EXPECT_THAT(headers(), ElementsAre());
  wytwornia.Video = {std::make_shared<Video>(Video{.star = 28})};
  end_reveal(game, album);
  EXPECT_THAT(headers(), ElementsAre("Great album promotion!"));
}

TEST_F(AlbumSales, TheFirstMonthCreditsPreordersOnceAndAwardsEveryCertification) {
  put_on_sale(9'000'000, 14, 50);
  album.first_week = true;
  album.PreorderSold = 100'000;
  // The first month sells this preset figure plus the preorders: 2,000,000 + 100,000 = 2,100,000.
  // The performer is credited without the preorders, while the remaining potential falls by twice
  // the total.
  album.sprzedanych_poprzednio = 2'000'000;
  sprzedaz_plyt(game);
  EXPECT_EQ(album.sprzedanych, 2'100'000);
  EXPECT_EQ(performer.sprzedanych_plyt, 2'000'000);
  EXPECT_EQ(album.Do_sprzedania, 9'000'000 - 2 * 2'100'000);
  EXPECT_EQ(album.dochod, 17 * 3 * 2'100'000);

  sprzedaz_plyt(game);
  EXPECT_THAT(headers(), ElementsAre("SALES OF NEW ALBUM", "GOLD ALBUM!", "PLATINUM ALBUM!", "Multi-Platinum ALBUM!"));
  EXPECT_EQ(wytwornia.ScoreAlbums, 95);
  EXPECT_EQ(wytwornia.GoldTimeCurrent, 28);
}

TEST_F(AlbumSales, WeakMonthsCostPopularity) {
  struct Case {
    Count copies;
    int before, after;
  };
  for (const Case& each : {Case{5'000, 90, 45}, Case{19'999, 85, 70}, Case{20'000, 80, 80}, Case{25'000, 92, 77},
                           Case{25'000, 99, 69}, Case{39'999, 81, 71}, Case{40'000, 89, 89}}) {
    // From popularity 90 on, a potential smaller by 7,800 must still give the same copies: 5,000
    // at 90 starts from 50,000 - 7,800 = 42,200 over ten months.
    put_on_sale(each.copies * 10 - (each.before >= 90 ? 7'800 : 0), 10, each.before);
    sprzedaz_plyt(game);
    EXPECT_EQ(album.sprzedanych_poprzednio, each.copies);
    EXPECT_EQ(album.popularity, each.after - 2) << each.copies;
  }
}

TEST_F(AlbumSales, AnExhaustedAlbumRepeatsItsFigureOnceAndGoesOffSale) {
  const auto caption_after_month = [this] {
    sprzedaz_plyt(game);
    SetSprzedanychTextMojeAlbumy(game);
    return album.SprzedanychText;
  };
  EXPECT_EQ(caption_after_month(), "IN PRODUCTION");
  put_on_sale(1'499, 5, 50);
  album.sprzedanych = 200'000;
  album.sprzedanych_poprzednio = 3'000;
  album.LastRoundPosition = 7;
  // The month repeats the earlier 3,000 instead of a share of the 1,499 left, so the total goes
  // from 200,000 to 203,000.
  EXPECT_EQ(caption_after_month(), "203K\nLAST ROUND: \n3,000 (#7)");
  EXPECT_EQ(caption_after_month(), "203K");
}

TEST_F(AlbumSales, LowPopularityIsReportedOnceVideosCanBeMade) {
  put_on_sale(500'000, 12, 25);
  sprzedaz_plyt(game);
  EXPECT_THAT(headers(), ElementsAre());
  wytwornia.level = 3;
  sprzedaz_plyt(game);
  sprzedaz_plyt(game);
  EXPECT_THAT(headers(), ElementsAre("Fall in popularity!"));
}

}  // namespace
}  // namespace label
