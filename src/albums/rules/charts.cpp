/*
 * Runs the monthly charts for albums, singles and streams. BoxOfficeAction closes the old year if
 * it is due, plays the competitors' month, enters the label's own works, ranks the markets and
 * finally adds newcomers, who miss this month's charts. The market lists in game.month persist
 * between calls: competitors stay in them, while the label's entries are removed and rebuilt each
 * month. Top lists are formatted copies, so the label's places are written back to its albums and
 * videos in a separate pass.
 */
#include "albums/rules/charts.h"

#include <array>
#include <span>

#include "albums/rules/album_facts.h"
#include "albums/rules/ranking.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

constexpr int kAlbumNominees = 15;
constexpr int kVideoNominees = 10;
constexpr int kUnplaced = -1;

// A list longer than `above` loses its first entries.
struct Cut {
  int above;
  int removes;
};

// The cuts run one after another on the shrinking list. A list of 460 goes to 440, 390 and 340,
// and the last two cuts then find it too short; a list of 60 only loses 20.
constexpr std::array kCuts{Cut{50, 20}, Cut{100, 50}, Cut{100, 50}, Cut{1'100, 1'000}, Cut{400, 300}};
constexpr std::span kStreamCuts = std::span(kCuts).first<3>();

// Until the list holds 32 entries, neither the monthly nor the yearly stream charts are built.
bool streams_are_charted(const LabelGame& game) { return game.month.StreamsBoxOffice.size() >= 32; }

// Ranks the market list itself, which the next ranking starts from.
template <class Figure>
TopList build_chart(const LabelGame& game, MarketList& market, Figure PlytaSprzedaz::*figure) {
  // The member's type picks the number style, so changing a counter between signed and unsigned
  // also changes how the chart prints it.
  const common::NumberStyle& style = std::is_unsigned_v<Figure> ? common::kShortDAbove100k : common::kShortCAbove100k;
  rank_by(market, figure);
  TopList chart;
  for (const PlytaSprzedaz& entry : first_places(market, kChartPlaces)) {
    chart.push_back(
        {.name = entry.name, .sold = game.numbers.money_conversion(entry.*figure, style), .MyCD = entry.MyCD});
  }
  return chart;
}

template <class Figure>
TopList build_stream_chart(LabelGame& game, Figure PlytaSprzedaz::*figure) {
  TopList chart = build_chart(game, game.month.StreamsBoxOffice, figure);
  for (AlbumSold& row : chart) row.New = row.MyCD;
  return chart;
}

// Resets the totals and drops the entries that ended longest ago.
void begin_year(MarketList& market, std::span<const Cut> cuts) {
  for (PlytaSprzedaz& entry : market) {
    entry.AllSold = 0;
    entry.AllStreams = 0;
  }
  std::ranges::stable_sort(market, {}, &PlytaSprzedaz::ToEnd);
  for (const Cut& cut : cuts) {
    if (std::ssize(market) > cut.above) market.erase(market.begin(), market.begin() + cut.removes);
  }
}

void turn_album_year(LabelGame& game) {
  MarketList& market = game.month.BoxOffice;
  // Leaves the market ranked by the year's sales, which is what makes first_places below return
  // the best fifteen. begin_year has to come last, because it clears those totals and sorts the
  // list differently.
  game.state.LastYearAlbumSold = build_chart(game, market, &PlytaSprzedaz::AllSold);
  game.nominees.clear();
  for (const PlytaSprzedaz& entry : first_places(market, kAlbumNominees)) {
    PlytaCreateAward& nominee = game.nominees.emplace_back(game.random(), entry.name, entry.AllSold);
    if (!entry.MyCD) continue;
    nominee.MyCD = true;
    nominee.plyta = entry.plyta;
    nominee.quality = entry.plyta->quality;
  }
  begin_year(market, kCuts);
}

void turn_singles_year(LabelGame& game) {
  MarketList& market = game.month.SinglesBoxOffice;
  game.state.LastYearSinglesViews = build_chart(game, market, &PlytaSprzedaz::AllSold);
  // A small label holds no video awards, so last year's nominees may still be here.
  game.month.VideoAwardsList.clear();
  for (const PlytaSprzedaz& entry : first_places(market, kVideoNominees)) {
    // Nominees are new entries holding the year's total, so clearing the market's totals below
    // does not affect them.
    PlytaSprzedaz& nominee = game.month.VideoAwardsList.emplace_back(entry.name, 0);
    nominee.video = entry.video;
    nominee.AllSold = entry.AllSold;
    nominee.MyCD = entry.MyCD;
  }
  begin_year(market, kCuts);
}

void turn_year(LabelGame& game) {
  turn_album_year(game);
  turn_singles_year(game);
  if (!streams_are_charted(game)) return;
  game.state.LastYearStreamsSold = build_stream_chart(game, &PlytaSprzedaz::AllStreams);
  begin_year(game.month.StreamsBoxOffice, kStreamCuts);
}

void play_competitors(MarketList& market, void (PlytaSprzedaz::*month)(engine::Random&), engine::Random& random) {
  // The label's entries are dropped before the simulation, since their figures come from real
  // albums, videos and tracks. The enter_own functions add them again afterwards.
  std::erase_if(market, std::mem_fn(&PlytaSprzedaz::MyCD));
  for (PlytaSprzedaz& entry : market) (entry.*month)(random);
}

PlytaSprzedaz& add_own_entry(MarketList& market, std::string name, Count last_month) {
  PlytaSprzedaz& entry = market.emplace_back(std::move(name), last_month);
  entry.MyCD = true;
  return entry;
}

void enter_own_albums(LabelGame& game) {
  for (const PlytaPtr& album : game.state.PLYTY_MOJE_WYDANE.values()) {
    // Reset before the filter, so an album that has left the market does not keep an old place.
    album->LastRoundPosition = kUnplaced;
    // An album stays in the market for its first 12 rounds in any case, and after that for as long
    // as TO_END_SALE is not negative.
    if (game.state.tura - album->release_date >= 13 && album->TO_END_SALE < 0) continue;
    // Adds last month's copies to the running total, so a second call in the same month would
    // count them twice.
    album->SoldInThisYear += album->sprzedanych_poprzednio;
    PlytaSprzedaz& entry = add_own_entry(game.month.BoxOffice, album_heading(*album), album->sprzedanych_poprzednio);
    entry.plyta = album;
    entry.AllSold = album->SoldInThisYear;
  }
}

void enter_own_videos(LabelGame& game) {
  for (const VideoPtr& video : game.label().Video) {
    video->LastRoundPosition = kUnplaced;
    // Exactly 10,000 views are too few, and the last possible month is the 28th round after
    // release. The views of a skipped month do not enter the year's total either.
    if (video->LastRoundViews <= 10'000 || game.state.tura - video->release_date > 28) continue;
    video->ViewsInThisYear += video->LastRoundViews;
    PlytaSprzedaz& entry =
        add_own_entry(game.month.SinglesBoxOffice, track_heading(*video->track), video->LastRoundViews);
    entry.video = video;
    entry.AllSold = video->ViewsInThisYear;
  }
}

void enter_own_tracks(LabelGame& game) {
  for (const TrackPtr& track : game.state.StreamList) {
    if (track->LastStreams <= 100'000) continue;
    // Unlike albums and videos, the yearly figure is not summed here but read from the track.
    add_own_entry(game.month.StreamsBoxOffice, track_heading(*track), static_cast<Count>(track->LastStreams))
        .AllStreams = track->CurrentYearStreams2;
  }
}

// Calls visit(entry, place) for the label's entries in the chart.
template <class Visit>
void for_own_places(const MarketList& market, Visit visit) {
  // Places count from 1 and include the competitors, so the label's best entry may well be visited
  // with place 7.
  int place = 0;
  for (const PlytaSprzedaz& entry : first_places(market, kChartPlaces)) {
    ++place;
    if (entry.MyCD) visit(entry, place);
  }
}

void chart_albums(LabelGame& game) {
  MarketList& market = game.month.BoxOffice;
  game.state.LastRoundAlbumSold = build_chart(game, market, &PlytaSprzedaz::LastRoundSold);
  // Must run before the next build_chart, which sorts the same list by the year's sales;
  // afterwards these would be places in the yearly chart.
  for_own_places(market, [&](const PlytaSprzedaz& entry, int place) {
    entry.plyta->LastRoundPosition = place;
    if (place == 1) game.requests.QV_NewRoundontroller.PlytaFirstType = entry.plyta->typ;
  });
  game.state.CurrentYearAlbumSold = build_chart(game, market, &PlytaSprzedaz::AllSold);
}

void chart_singles(LabelGame& game) {
  MarketList& market = game.month.SinglesBoxOffice;
  game.state.LastRoundSinglesViews = build_chart(game, market, &PlytaSprzedaz::LastRoundSold);
  // Needs the order by last month's views, so it too has to stay between the two build_chart
  // calls.
  for_own_places(market, [&](const PlytaSprzedaz& entry, int place) {
    entry.video->LastRoundPosition = place;
    if (place == 1) game.requests.QV_NewRoundontroller.SinglesFirstType = entry.video->track->type + 1;
  });
  game.state.CurrentYearSinglesViews = build_chart(game, market, &PlytaSprzedaz::AllSold);
}

void chart_streams(LabelGame& game) {
  game.state.LastRoundStreamsSold = build_stream_chart(game, &PlytaSprzedaz::LastRoundSold);
  for_own_places(game.month.StreamsBoxOffice, [&](const PlytaSprzedaz&, int place) {
    // The "first ten" has eleven places.
    if (place <= 11) game.requests.QV_NewRoundontroller.StreamInFirst10 = true;
    if (place == 1) game.requests.QV_NewRoundontroller.StreamInFirst1 = true;
  });
  game.state.CurrentYearStreamsSold = build_stream_chart(game, &PlytaSprzedaz::AllStreams);
}

// The market entries keep the full year's totals for next month's year turn.
void reset_own_totals(LabelGame& game) {
  for (const PlytaPtr& album : game.state.PLYTY_MOJE_WYDANE.values()) album->SoldInThisYear = 0;
  for (const VideoPtr& video : game.label().Video) video->ViewsInThisYear = 0;
}

void add_competitor_single(LabelGame& game) {
  engine::Random& random = game.random();
  const int views = random.below(900'000, 5'500'000);
  const PlytaSprzedaz& single =
      game.month.SinglesBoxOffice.emplace_back(competitor_single(game, views, random.between(11, 16)));
  // Streams follow the views: 2,000,000 views bring about 14 to 30 million streams, and 22 to 44
  // million from level 9 on. The largest product, 22 * 5,500,000 = 121 million, still fits an int.
  const int streams =
      game.label().level >= 9 ? random.below(11 * views, 22 * views) : random.below(7 * views, 15 * views);
  // `single` refers into the singles list, and this push goes to a different list, so the
  // reference is still valid.
  game.month.StreamsBoxOffice.push_back(competitor_stream(single.name, streams, random.between(7, 14)));
}

}  // namespace

std::string track_heading(const Track& track) { return track.Artist_name + ": " + track.name; }

void BoxOfficeBefore(LabelGame& game) {
  QV_GameManager& state = game.state;
  for (TopList* chart : {&state.LastRoundAlbumSold, &state.CurrentYearAlbumSold, &state.LastRoundSinglesViews,
                         &state.CurrentYearSinglesViews, &state.LastRoundStreamsSold, &state.CurrentYearStreamsSold}) {
    chart->clear();
  }
}

void BoxOfficeAction(LabelGame& game) {
  MonthLedger& month = game.month;
  // Has to come before play_competitors, which removes last month's own entries; the yearly charts
  // and the nominations still need them.
  if (month.oplata == kYearTurn) turn_year(game);

  play_competitors(month.BoxOffice, &PlytaSprzedaz::NewRoundAction, game.random());
  play_competitors(month.SinglesBoxOffice, &PlytaSprzedaz::SinglesNewRoundAction, game.random());
  play_competitors(month.StreamsBoxOffice, &PlytaSprzedaz::StreamsNewRoundAction, game.random());
  enter_own_albums(game);
  enter_own_videos(game);
  enter_own_tracks(game);

  chart_albums(game);
  chart_singles(game);
  // Checked only after the label's tracks have been entered, as they can bring the list up to the
  // required length.
  if (streams_are_charted(game)) chart_streams(game);

  CreateElements(game);
  // Waits until the charts are built, because they show the December totals that this clears on
  // the albums and videos.
  if (month.oplata == kLastMonthOfYear) reset_own_totals(game);
}

void CreateElements(LabelGame& game) {
  engine::Random& random = game.random();
  // The count is drawn once, in the initialiser, so one to six albums are added. The singles below
  // get a separate draw.
  for (int left = random.between(1, 6); left > 0; --left) {
    game.month.BoxOffice.push_back(competitor_album(game, random.below(50'000, 130'000)));
  }
  for (int left = random.between(1, 6); left > 0; --left) add_competitor_single(game);
}

}  // namespace label
