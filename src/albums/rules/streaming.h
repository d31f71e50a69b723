#pragma once

#include <array>
#include <optional>

#include "label_core/label_game.h"

// The label's own streaming platform.
namespace label {

inline constexpr Money kPlatformPrice = 200'000'000;
inline constexpr int kTopPlatformLevel = 30;
// The places of a stream chart that are shown and that score.
inline constexpr int kStreamPlaces = 20;

// Both are false, and change nothing, when the cash is too low.
bool buy_platform(LabelGame& game);
bool improve_platform(LabelGame& game);

Money improvement_price(const Spotify& platform);
Money lowest_budget(const Spotify& platform);
Money highest_budget(const Spotify& platform);

// The month's three steps. The first returns what it has paid out.
std::optional<Money> SpotifyPayment(LabelGame& game);
void StreamAction(LabelGame& game);
void CheckTopsStreamsToScore(LabelGame& game);

// One month's streams of a track that has so many months left after it.
Count StreamNowCount(LabelGame& game, int StreamTime, Count StreamPotential);

// The label's tracks in the market's stream charts.
struct StreamTops {
  int LastRoundTop = 0;
  int CurrentYearRoundTop = 0;
  int score = 0;
};
StreamTops CheckTops(const QV_GameManager& state);

// One album's tracks, ranked for each period.
struct AlbumStreams {
  TopList ShowListMyAlbumsLastRound;
  TopList ShowListMyAlbumsYear;
  TopList ShowListMyAlbumsAllStreams;
  std::uint64_t total = 0;
};
AlbumStreams album_streams(const LabelGame& game, const Plyta& album);

}  // namespace label
