#include "label_core/records/market.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/random.h"

namespace label {
namespace {

// Multiples of the base figure between which a young entry's month lies.
struct Curve {
  Count launch_from;
  Count launch_below;
  Count plateau_below;
};

constexpr Curve kAlbumCurve{.launch_from = 1, .launch_below = 2, .plateau_below = 2};
constexpr Curve kSingleCurve{.launch_from = 4, .launch_below = 11, .plateau_below = 8};
constexpr Curve kStreamCurve{.launch_from = 3, .launch_below = 13, .plateau_below = 7};
constexpr int kLastNomineeFont = 25;

std::pair<Count, Count> band(const Curve& curve, Count base, int months_left) {
  if (months_left >= 13) return {curve.launch_from * base, curve.launch_below * base};
  if (months_left >= 8) return {base, curve.plateau_below * base};
  if (months_left >= 5) return {base / 4, base / 2};
  return {base / 8, base / 3};
}

// Returns what the month adds to the entry's total. A quiet entry keeps showing its last figure.
Count play_month(PlytaSprzedaz& entry, const Curve& curve, engine::Random& random) {
  if (entry.MyCD) return 0;
  const int months_left = entry.ToEnd;
  // It falls for as long as the entry stays, from wherever a file starts it.
  if (months_left > std::numeric_limits<int>::min()) --entry.ToEnd;
  if (months_left <= 0) return 0;
  const auto [from, below] = band(curve, entry.SellperRound, months_left);
  entry.LastRoundSold = random.below(from, below);
  return entry.LastRoundSold;
}

}  // namespace

PlytaSprzedaz::PlytaSprzedaz(std::string Nname, Count NLastRoundSold)
    : name(std::move(Nname)), LastRoundSold(NLastRoundSold) {}

void PlytaSprzedaz::NewRoundAction(engine::Random& random) { AllSold += play_month(*this, kAlbumCurve, random); }

void PlytaSprzedaz::SinglesNewRoundAction(engine::Random& random) {
  AllSold += play_month(*this, kSingleCurve, random);
}

void PlytaSprzedaz::StreamsNewRoundAction(engine::Random& random) {
  const Count streams = play_month(*this, kStreamCurve, random);
  // A stream figure below zero counts as none, in the month's figure too.
  if (streams < 0) LastRoundSold = 0;
  AllStreams += static_cast<std::uint64_t>(std::max<Count>(streams, 0));
}

PlytaCreateAward::PlytaCreateAward(engine::Random& random, std::string Nname, Count Nsold)
    : name(std::move(Nname)), background(random.between(0, 159)), quality(random.between(60, 96)), sold(Nsold) {
  RandomLosuj(random);
}

void PlytaCreateAward::RandomLosuj(engine::Random& random) {
  font = random.between(0, 26);
  font2 = random.between(0, 26);
  color = random.between(0, 14);
  NameColor = random.between(0, 14);
  Name2Color = random.between(0, 14);
}

std::string PlytaCreateAward::FontName(int fonta) { return cover_font(fonta > kLastNomineeFont ? 0 : fonta); }

}  // namespace label
