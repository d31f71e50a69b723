/*
 * Runs the monthly charts of albums, videos and streams, then the streaming platform that feeds on
 * the same tracks. A chart month sets the month of the year and calls BoxOfficeBefore and
 * BoxOfficeAction in that order; month 13 is the turn of the year. Tests of the market lists fill
 * them with ended rivals whose figures stand still, so that cuts and places can be counted
 * exactly. Streaming tests script the random draws to pin the sums.
 */
#include "albums/rules/charts.h"

#include <gmock/gmock.h>

#include "albums/rules/streaming.h"
#include "support/label_fixture.h"

namespace label {
namespace {

using ::testing::ElementsAre;
using ::testing::Field;

class Charts : public support::LabelFixture {
 protected:
  void chart_month(int month_of_year) {
    game.month.oplata = month_of_year;
    BoxOfficeBefore(game);
    BoxOfficeAction(game);
  }

  // Competitors that have ended, and so keep their figures.
  static MarketList quiet_market(int entries, Count last_month = 0) {
    MarketList market(entries, PlytaSprzedaz("Old: Hit", last_month));
    for (PlytaSprzedaz& entry : market) entry.ToEnd = -1;
    return market;
  }

  // Counts by name, because a chart month may add entries of its own to the list.
  static auto old_entries(const MarketList& market) {
    return std::ranges::count(market, "Old: Hit", &PlytaSprzedaz::name);
  }
  static auto own_entries(const MarketList& market) { return std::ranges::count(market, true, &PlytaSprzedaz::MyCD); }

  // StreamTime picks the band of monthly streams, and 0 marks a track that has ended.
  TrackPtr stream(int months, Count potential = 100) {
    const TrackPtr track = state.StreamList.emplace_back(std::make_shared<Track>(0, "Song", 5, 2, "Ada"));
    track->StreamTime = months;
    track->StreamPotential = potential;
    return track;
  }

  Spotify& account = state.spotify;
};

TEST_F(Charts, AnOwnAlbumCarriesItsWholeYearIntoTheNominees) {
  const PlytaPtr album = add_album();
  album->sprzedanych_poprzednio = 1'000'000;
  // The monthly sale of 1'000'000 is set once and counted again each month, so twelve months make
  // the 12M expected below.
  for (int month = 1; month <= 12; ++month) chart_month(month);
  EXPECT_EQ(album->LastRoundPosition, 1);
  EXPECT_EQ(game.requests.QV_NewRoundontroller.PlytaFirstType, album->typ);
  EXPECT_EQ(own_entries(game.month.BoxOffice), 1);
  EXPECT_FALSE(state.LastYearAlbumSold.front().MyCD);

  game.month.VideoAwardsList.resize(10);
  // The turn closes the old year first and then counts its own month as the first of the new one:
  // 12M against 1M.
  chart_month(13);
  ASSERT_EQ(state.LastYearAlbumSold.size(), 30);
  EXPECT_EQ(state.LastYearAlbumSold.front().sold, "12M");
  EXPECT_EQ(state.CurrentYearAlbumSold.front().sold, "1M");
  ASSERT_EQ(game.nominees.size(), 15);
  EXPECT_EQ(game.nominees.front().plyta, album);
  EXPECT_EQ(game.nominees.front().quality, 50);
  EXPECT_EQ(game.month.VideoAwardsList.size(), 10) << "an earlier year's nominees must not pile up";
}

TEST_F(Charts, TheYearTurnPrunesTheLongestEnded) {
  // Columns are the entries before the turn, then the albums and the streams left after it. Up to
  // 50 nothing is cut; 51 loses 20 and 171 loses 120 in both lists. Beyond that only albums lose
  // more: 521 and 1'200 lose 420, and 1'300 loses 1'120, while streams stay at 120.
  for (const auto& [entries, albums_left, streams_left] : {std::tuple{50, 50, 50},
                                                           {51, 31, 31},
                                                           {171, 51, 51},
                                                           {521, 101, 401},
                                                           {1'200, 780, 1'080},
                                                           {1'300, 180, 1'180}}) {
    game.month.BoxOffice = game.month.StreamsBoxOffice = quiet_market(entries);
    // Gives one album a later end than the rest. It sits at the front, where a cut by position
    // would take it first. The count of old albums is one below albums_left because this entry
    // survives.
    game.month.BoxOffice.front().ToEnd = 0;
    game.month.BoxOffice.front().name = "Just: Ended";
    chart_month(13);
    EXPECT_EQ(old_entries(game.month.BoxOffice), albums_left - 1) << entries;
    EXPECT_EQ(old_entries(game.month.StreamsBoxOffice), streams_left) << entries;
  }
}

TEST_F(Charts, OwnEntriesNeedToBeRecentOrBigEnough) {
  add_album(5)->TO_END_SALE = -1;
  const TrackPtr track = stream(10);
  const VideoPtr video = wytwornia.Video.emplace_back(new_video(game, track));
  // Puts the video's age limit on the same step as the album's: at month 17 the album is 12 months
  // old and the video 28, at month 18 they are 13 and 29.
  video->release_date = -11;
  video->ViewsInThisYear = 0;
  const auto own = [&](int month, Count views, std::uint64_t streams) {
    state.tura = month;
    video->LastRoundViews = views;
    track->LastStreams = streams;
    // Month 2 is an ordinary month, so no turn of the year disturbs the lists.
    chart_month(2);
    return std::array{own_entries(game.month.BoxOffice), own_entries(game.month.SinglesBoxOffice),
                      own_entries(game.month.StreamsBoxOffice)};
  };
  EXPECT_THAT(own(17, 10'000, 100'000), ElementsAre(1, 0, 0));
  // One view and one stream more than the round figure bring both entries in; the album is listed
  // for its age alone, although its sale has ended.
  EXPECT_THAT(own(17, 10'001, 100'001), ElementsAre(1, 1, 1));
  EXPECT_THAT(own(18, 10'001, 0), ElementsAre(0, 0, 0));
  // Only the month in which the video was listed adds to its year; the 10'000 before and the
  // 10'001 after are left out.
  EXPECT_EQ(video->ViewsInThisYear, 10'001);
  EXPECT_EQ(video->LastRoundPosition, -1);
}

TEST_F(Charts, StreamsNeedThirtyTwoEntriesAndTheTopTenHasElevenPlaces) {
  chart_month(1);
  EXPECT_TRUE(state.LastRoundStreamsSold.empty());

  stream(10)->LastStreams = 500'000;
  for (const int ahead : {11, 10}) {
    // Rivals tie with the own stream at 500'000 and are placed before it, so it lands at index 11
    // and then 10. Index 10 is the eleventh place and still counts as the top ten. A new list each
    // time makes the entry new again.
    game.month.StreamsBoxOffice = quiet_market(ahead, 500'000);
    // Blank entries lift the list over the 32 that the chart needs.
    game.month.StreamsBoxOffice.resize(40);
    chart_month(2);
    EXPECT_TRUE(state.LastRoundStreamsSold.at(ahead).New);
    EXPECT_EQ(game.requests.QV_NewRoundontroller.StreamInFirst10, ahead == 10);
  }
  EXPECT_FALSE(game.requests.QV_NewRoundontroller.StreamInFirst1);
}

using Streaming = Charts;
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

TEST_F(Streaming, EachBandHasItsBaseAndBudgetDraw) {
  account.Budget = 1'000;
  // The highest count is the base, plus the top of the budget draw, less one.
  for (const auto& [months, highest] : {std::pair{5, 49},
                                        {6, 30'048},
                                        {11, 42'998},
                                        {21, 43'998},
                                        {31, 50'004'998},
                                        {36, 65'006'998},
                                        {41, 90'011'998},
                                        {46, 100'014'998},
                                        {49, 120'024'998}}) {
    // The largest number stands for the top of whatever range is drawn from, so each row gives its
    // highest count.
    random.script({kHighest, kHighest});
    EXPECT_EQ(StreamNowCount(game, months, 100), highest) << months;
  }
  random.script({0, 0, 0});
  EXPECT_EQ(StreamNowCount(game, 11, 3), 135) << "potential 10: (400 + 500) x 0.6 / 4";

  account.Budget = 7'500'000;
  wytwornia.GoldenTime = true;
  random.script({kHighest, kHighest, kHighest});
  EXPECT_EQ(StreamNowCount(game, 49, 160), 2'037'059'993);
}

TEST_F(Streaming, AMonthCarriesAShareFromTrackToTrack) {
  const TrackPtr ended = stream(0);
  ended->LastStreams = 7;
  // Past streams of an ended track must not leak into the new year: its row reads 0 although its
  // total is 900 million.
  ended->Streams = ended->CurrentYearStreams2 = 900'000'000;
  const TrackPtr first = stream(50);
  stream(50);
  account.listeners = 2.5F;
  game.month.oplata = 13;
  random.script({0, 0, 0, 0, 0, 0, 0, 0});
  StreamAction(game);

  EXPECT_EQ(first->LastStreams, 72'000'000);
  // The second track earns its own 160'000 plus a fifteenth of the first track's, 10'666 with the
  // fraction dropped. Followers go the same way: 8'000 / 15 gives 533.
  EXPECT_EQ(account.Earnings, 160'000 + 170'666);
  EXPECT_EQ(account.followers, 8'000 + 8'533);
  // The old 2.5 listeners are cut to a whole number, not rounded up.
  EXPECT_EQ(account.LastRoundListeners, 2);
  EXPECT_EQ(account.listeners, 2'880'000);
  EXPECT_THAT(state.CurrentYearMyStreams,
              ElementsAre(Field(&AlbumSold::sold, "72M"), Field(&AlbumSold::New, true), Field(&AlbumSold::sold, "0")));
  EXPECT_EQ(state.AllStreams.front().name, "Ada: Song");
  // The charts are sorted, but the track list itself keeps its order.
  EXPECT_EQ(state.StreamList.front(), ended);
}

TEST_F(Streaming, PaysEveryTenMonthsUnlessTheEarningsAreTiny) {
  wytwornia.cash = 0;
  account.PaymentDate = 50;
  account.Earnings = 1'000;
  // Payment falls due one month before PaymentDate. At 49 the 1'000 is too little, so the date
  // moves on to 60 and the money stays in the account. The next call, with 1'001, is therefore not
  // due until 59, and paying moves the date to 70.
  state.tura = 49;
  EXPECT_FALSE(SpotifyPayment(game));
  ++account.Earnings;
  EXPECT_FALSE(SpotifyPayment(game));
  state.tura = 59;
  EXPECT_EQ(SpotifyPayment(game), 1'001);
  EXPECT_EQ(std::tie(wytwornia.cash, game.month.income, account.Earnings, account.PaymentDate),
            std::tuple(1'001, 1'001, 0, 70));
}

TEST_F(Streaming, OnlyTheFirstTwentyPlacesScore) {
  // Empty charts must be harmless and score nothing.
  CheckTopsStreamsToScore(game);
  // All 30 places are own ones, so the sum of 66 holds only if places 21 to 30 add nothing.
  state.LastRoundStreamsSold = state.CurrentYearStreamsSold = TopList(30, {.MyCD = true});
  CheckTopsStreamsToScore(game);
  EXPECT_EQ(wytwornia.ScoreStreams, (10 + 9 + 6 + 12) + (8 + 6 + 15));
}

}  // namespace
}  // namespace label
