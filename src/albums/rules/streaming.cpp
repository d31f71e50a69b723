/*
 * Runs the label's streaming platform, from purchase and upgrades to monthly streams, payouts and
 * chart points. StreamAction clears the round's figures, counts each track and then rebuilds the
 * label's own lists. Earnings pile up in the Spotify state until SpotifyPayment moves them to the
 * label's accounts. Chart points come from the market charts in the game state, not from the lists
 * built here.
 */
#include "albums/rules/streaming.h"

#include <cmath>
#include <utility>

#include "albums/rules/charts.h"
#include "albums/rules/draws.h"
#include "albums/rules/ranking.h"

namespace label {
namespace {

constexpr int kMonthsBetweenPayouts = 10;
constexpr Money kLargestUnpaidEarnings = 1'000;
constexpr int kOwnListRows = 21;

// A month is worth factor x potential ^ power, and a draw between two multiples of the budget, given in fortieths.
struct StreamBand {
  Count factor;
  int power;
  Count budget_from;
  Count budget_below;
};

// Lets the bands below state fractions of the budget in whole numbers: kWholeBudget / 2 is half of
// it, and 1 to 2 is a fortieth to a twentieth.
constexpr Count kWholeBudget = 40;
constexpr std::array<From<StreamBand>, 9> kBandsByMonthsLeft{{
    {0, {1, 0, 1, 2}},
    {6, {3, 2, 1, 2}},
    {11, {4, 2, kWholeBudget / 2, 3 * kWholeBudget}},
    {21, {4, 2, kWholeBudget, 4 * kWholeBudget}},
    {31, {50, 3, kWholeBudget, 5 * kWholeBudget}},
    {36, {65, 3, kWholeBudget, 7 * kWholeBudget}},
    {41, {90, 3, 4 * kWholeBudget, 12 * kWholeBudget}},
    {46, {100, 3, 9 * kWholeBudget, 15 * kWholeBudget}},
    {49, {120, 3, 12 * kWholeBudget, 25 * kWholeBudget}},
}};

using PointsByPlace = std::array<From<int>, 4>;
constexpr PointsByPlace kLastRoundPoints{{{1, 5}, {3, 3}, {6, 2}, {9, 1}}};
constexpr PointsByPlace kCurrentYearPoints{{{1, 4}, {3, 2}, {6, 1}, {9, 1}}};

using Counter = std::uint64_t Track::*;

// Very high and very low potentials are replaced by a draw, which bounds the value before
// StreamNowCount squares or cubes it.
Count effective_potential(engine::Random& random, Count potential) {
  if (potential > 160) return random.between(145, 154);
  return potential <= 14 ? random.between(10, 24) : potential;
}

void count_streams(Spotify& platform, Track& track, Count streams) {
  track.LastStreams = static_cast<std::uint64_t>(streams);
  track.Streams += track.LastStreams;
  track.CurrentYearStreams2 += track.LastStreams;
  platform.LastRoundStream2 += track.LastStreams;
  platform.streams += static_cast<float>(streams);
}

void add_followers(Spotify& platform, Count followers) {
  platform.followers += followers;
  platform.LastRoundFollowers += followers;
}

// Returns the share that is carried over to the next track.
Money earn_from(LabelGame& game, Count streams, Money carried) {
  Spotify& platform = game.state.spotify;
  // For 420,000 streams the draw runs from 14,000 to just under 30,000, plus the carried share.
  // Takings of 15,000 then add 1,000 to the earnings and 50 followers, and carry 1,000 on.
  const Money takings = game.random().below(streams / 30, streams / 14) + carried;
  // Growth brakes tenfold once earnings reach 300 million; followers have a brake of their own,
  // fiftyfold, from 1.7 billion.
  platform.Earnings += takings / (platform.Earnings >= 300'000'000 ? 150 : 15);
  add_followers(platform, takings / (platform.followers >= 1'700'000'000 ? 15'000 : 300));
  platform.listeners += static_cast<float>(game.random().below(streams / 50, streams / 25));
  return takings / 15;
}

void count_tracks(LabelGame& game) {
  Money carried = 0;
  for (const TrackPtr& track : game.state.StreamList) {
    // Cleared before the skip, so a track whose time has run out does not keep its old monthly
    // figure in the rankings.
    track->LastStreams = 0;
    if (track->StreamTime <= 0) continue;
    // The counter drops before the call, so StreamNowCount sees the months left after this one; a
    // track in its last month passes 0 and lands in the lowest band.
    const Count streams = StreamNowCount(game, --track->StreamTime, track->StreamPotential);
    count_streams(game.state.spotify, *track, streams);
    carried = earn_from(game, streams, carried);
  }
}

void rank_tracks(std::vector<TrackPtr>& tracks, Counter counter) {
  rank_by(tracks, [counter](const TrackPtr& track) { return (*track).*counter; });
}

TopList own_top_list(LabelGame& game, Counter counter) {
  const bool all_time = counter == &Track::Streams;
  // Ranks the game's own StreamList in place, so the last call decides the order it is left in.
  rank_tracks(game.state.StreamList, counter);
  TopList rows;
  for (const TrackPtr& track : first_places(game.state.StreamList, kOwnListRows)) {
    rows.push_back({.name = all_time ? track_heading(*track) : track->name,
                    .sold = game.numbers.money_conversion((*track).*counter, common::kShortDAbove100k),
                    .New = track->StreamTime > (all_time ? 41 : 42)});
  }
  return rows;
}

TopList album_top_list(const LabelGame& game, std::vector<TrackPtr>& tracks, Counter counter) {
  rank_tracks(tracks, counter);
  TopList rows;
  for (const TrackPtr& track : tracks) {
    rows.push_back({track->name, game.numbers.money_conversion((*track).*counter, common::kShortDAbove10k)});
  }
  return rows;
}

// Adds to rows and score instead of resetting them, which lets CheckTops sum both charts. Other
// labels' rows still use up a place: own tracks in places 1 and 3 of the last round's chart score
// 5 + 3 = 8.
void count_own_rows(const TopList& chart, const PointsByPlace& points, int& rows, int& score) {
  int place = 0;
  for (const AlbumSold& row : first_places(chart, kStreamPlaces)) {
    ++place;
    if (!row.MyCD) continue;
    ++rows;
    score += reached(points, place);
  }
}

}  // namespace

bool buy_platform(LabelGame& game) {
  if (game.label().cash < kPlatformPrice) return false;
  game.label().cash -= kPlatformPrice;
  game.state.SpotifyOpen = true;
  // A purchase starts from a fresh platform state, and the remembered stream albums go with the
  // old one.
  game.state.spotify = {};
  game.AlbumsIDStreams.clear();
  return true;
}

bool improve_platform(LabelGame& game) {
  // Read before the level rises, since the price depends on it: going from level 3 to 4 costs
  // 6,000,000.
  const Money price = improvement_price(game.state.spotify);
  if (game.label().cash <= price) return false;
  game.label().cash -= price;
  game.cash_changed();
  ++game.state.spotify.Level;
  return true;
}

Money improvement_price(const Spotify& platform) { return Money{platform.Level} * 2'000'000; }

// Level 1 may run without a budget. At level 2 the limits are 62,500 and 500,000.
Money lowest_budget(const Spotify& platform) { return platform.Level == 1 ? 0 : highest_budget(platform) / 8; }

Money highest_budget(const Spotify& platform) { return Money{platform.Level} * 250'000; }

std::optional<Money> SpotifyPayment(LabelGame& game) {
  Spotify& platform = game.state.spotify;
  // A date of 21 pays out when tura is 20, and the next date is 31.
  if (platform.PaymentDate != game.state.tura + 1) return std::nullopt;
  // The date moves on even when the earnings are too small to pay; they stay and count towards the
  // next payout.
  platform.PaymentDate += kMonthsBetweenPayouts;
  if (platform.Earnings <= kLargestUnpaidEarnings) return std::nullopt;
  for (Money* account : {&game.month.income, &game.month.IncomeInRound, &game.label().cash}) {
    *account += platform.Earnings;
  }
  return std::exchange(platform.Earnings, 0);
}

void StreamAction(LabelGame& game) {
  QV_GameManager& state = game.state;
  Spotify& platform = state.spotify;
  // The yearly counters restart before this month is counted, so its streams belong to the new
  // year.
  if (game.month.oplata == kYearTurn) {
    for (const TrackPtr& track : state.StreamList) track->CurrentYearStreams2 = 0;
  }
  platform.LastRoundStream2 = 0;
  platform.LastRoundFollowers = 0;
  // listeners is a running sum that earn_from adds to. What it gathered since the previous call is
  // stored, and it returns to zero before count_tracks begins.
  platform.LastRoundListeners = std::llrint(std::exchange(platform.listeners, 0.F));
  count_tracks(game);

  state.LastRoundMyStreams = own_top_list(game, &Track::LastStreams);
  state.CurrentYearMyStreams = own_top_list(game, &Track::CurrentYearStreams2);
  state.AllStreams = own_top_list(game, &Track::Streams);

  // The budget attracts followers only once there is at least one, and stops doing so at 1.5
  // billion.
  if (platform.followers >= 1 && platform.followers < 1'500'000'000) {
    add_followers(platform, game.random().below(platform.Budget / 2, platform.Budget));
  }
}

// Example: 36 months left and a potential of 100 give 65 x 100^3 = 65,000,000. A budget of
// 1,000,000 adds between 1 and 7 million to that.
Count StreamNowCount(LabelGame& game, int StreamTime, Count StreamPotential) {
  engine::Random& random = game.random();
  const Count potential = effective_potential(random, StreamPotential);
  const StreamBand band = reached(kBandsByMonthsLeft, StreamTime);
  const Money budget = game.state.spotify.Budget;

  Count reach = band.factor;
  for (int power = 0; power < band.power; ++power) reach *= potential;
  // Multiplying before dividing keeps the fractions; the other way round, a fortieth would become
  // 0 in whole numbers.
  reach += random.below(budget * band.budget_from / kWholeBudget, budget * band.budget_below / kWholeBudget);

  // The month yields at least about 60% of the reach and stays below all of it.
  Count streams = random.below(reach / 10 + reach / 2, reach);
  // Tests the effective potential, so tracks whose low potential was replaced by a draw are
  // quartered too.
  if (potential < 30) streams /= 4;
  if (game.label().GoldenTime) streams = random.below(streams, 3 * streams);
  // count_streams casts this to an unsigned type, where a negative number would turn into a huge
  // one.
  return std::max<Count>(streams, 0);
}

StreamTops CheckTops(const QV_GameManager& state) {
  StreamTops tops;
  count_own_rows(state.LastRoundStreamsSold, kLastRoundPoints, tops.LastRoundTop, tops.score);
  count_own_rows(state.CurrentYearStreamsSold, kCurrentYearPoints, tops.CurrentYearRoundTop, tops.score);
  return tops;
}

void CheckTopsStreamsToScore(LabelGame& game) { game.label().ScoreStreams += CheckTops(game.state).score; }

AlbumStreams album_streams(const LabelGame& game, const Plyta& album) {
  // A copy, because each ranking reorders the vector and the album must keep its own track order.
  std::vector<TrackPtr> tracks = album.tracklist;
  AlbumStreams streams;
  streams.ShowListMyAlbumsLastRound = album_top_list(game, tracks, &Track::LastStreams);
  streams.ShowListMyAlbumsYear = album_top_list(game, tracks, &Track::CurrentYearStreams2);
  streams.ShowListMyAlbumsAllStreams = album_top_list(game, tracks, &Track::Streams);
  for (const TrackPtr& track : tracks) streams.total += track->Streams;
  return streams;
}

}  // namespace label
