/*
 * Plans concert tours and plays the one running tour, kept in game.state.Tour. An album's live
 * potentials are drawn once and stored in the album. start_tour combines them with the budget, the
 * album's quality and the region's branch into a star rating, which later sets the range of the
 * monthly income. TourAction moves the tour on by one step per call; the call after the one that
 * asks for the summary panel ends the tour and frees the performer.
 */
#include "artists/rules/tours.h"

#include <algorithm>

#include "label_core/records/table.h"

namespace label {
namespace {

constexpr std::array<const char*, kRegionCount> kRegionNames{"AMERICA", "EUROPE", "ASIA", "AFRICA", "AUSTRALIA"};
// The order must match kRegionNames and LiveLevel::highest, because all three are indexed by
// region.
constexpr std::array kLivePotentials{&Plyta::t1, &Plyta::t2, &Plyta::t3, &Plyta::temp1, &Plyta::temp2};

// The arrows do not stop on an album released before this month.
constexpr int kFirstBrowsedRelease = 10;
constexpr int kFirstPayingMonth = 2;

struct LiveLevel {
  int lowest;
  std::array<int, kRegionCount> highest;
};
// For the levels 2 to 4.
constexpr std::array kLiveLevels{LiveLevel{5, {24, 34, 14, 14, 14}}, LiveLevel{15, {34, 34, 34, 24, 44}},
                                 LiveLevel{25, {44, 44, 44, 44, 44}}};

struct IncomeBand {
  Money from;
  Money below;
};
// Per label level, for the tour stars 2 to 10.
constexpr std::array<IncomeBand, 9> kIncomeBands{{{8'750, 140'000},
                                                  {8'750, 210'000},
                                                  {35'000, 210'000},
                                                  {70'000, 350'000},
                                                  {140'000, 420'000},
                                                  {140'000, 490'000},
                                                  {140'000, 700'000},
                                                  {210'000, 770'000},
                                                  {280'000, 840'000}}};

int live_bonus(const ArtistPtr& artist) { return artist && artist->spec == kSpecLive ? 10 : 0; }

// The band is scaled by the label's level: 5 stars pick 70,000 to 350,000, so a level 3 label
// draws between 210,000 and 1,050,000.
void TourIncome(LabelGame& game) {
  TourInfo& tour = game.state.Tour;
  const IncomeBand band = entry_or(kIncomeBands, std::clamp(tour.star, 2, 10) - 2);
  const int level = game.label().level;
  const Money income = game.random().below(level * band.from, level * band.below);
  tour.income += income;
  game.label().cash += income;
  game.month.income += income;
}

// The performer and the score are reached through the tour, so both are settled before the reset
// clears it.
void end_tour(LabelGame& game) {
  TourInfo& tour = game.state.Tour;
  tour.plyta->wykonawca->avaible_newcd = true;
  game.label().ScoreTours += tour.star;
  tour = {};
  game.requests.QV_MenuController.realizacja_refresh = true;
}

}  // namespace

std::string region_name(int region) { return kRegionNames.at(static_cast<std::size_t>(region)); }

int branch_star(const LabelGame& game, int region) {
  return game.label().world.at(static_cast<std::size_t>(region)).star;
}

// Starts on the second album when the one with the highest id has no release date yet, or is an
// early one of the base campaign. With a single album the clamp in move_to keeps the cursor at 0.
TourAlbums::TourAlbums(const LabelGame& game) : albums_(game.state.PLYTY_MOJE_WYDANE.snapshot()) {
  if (empty()) return;
  std::ranges::stable_sort(albums_, std::greater{}, &Plyta::id);
  const int newest = albums_.front()->release_date;
  if (newest == 0 || (game.state.decade == kBaseCampaign && newest <= 49)) move_to(1);
}

// Running into an album from before month 10 sends the cursor to the last but one: position 3 of 5
// albums. The list must not be empty, or the clamp in move_to has no valid range.
void TourAlbums::older() {
  move_to(current + 1);
  if (chosen()->release_date < kFirstBrowsedRelease) move_to(count() - 2);
}

void TourAlbums::newer() {
  move_to(current - 1);
  if (chosen()->release_date < kFirstBrowsedRelease) move_to(1);
}

void TourAlbums::move_to(int position) { current = std::clamp(position, 0, count() - 1); }

std::array<int, kRegionCount> live_potentials(const Plyta& album) {
  std::array<int, kRegionCount> potentials{};
  std::ranges::transform(kLivePotentials, potentials.begin(), [&album](auto field) { return album.*field; });
  return potentials;
}

// A t1 other than 0 marks the potentials as drawn, which works because the lowest draw is 5. A
// level draw of 3 gives Asia 15 to 34, and 35 to 54 when performer and producer both have the live
// speciality.
void ensure_live_potentials(LabelGame& game, Plyta& album) {
  if (album.t1 != 0) return;
  const LiveLevel level = entry_or(kLiveLevels, game.random().between(2, 4) - 2);
  const int bonus = live_bonus(album.wykonawca) + live_bonus(album.producent);
  for (std::size_t region = 0; region < kLivePotentials.size(); ++region) {
    album.*kLivePotentials[region] = game.random().between(level.lowest, level.highest[region]) + bonus;
  }
}

std::string tour_refusal(const LabelGame& game, const Plyta& album) {
  if (game.state.tura - album.release_date >= 11) {
    return "A concert tour can only be organized for albums released in the last 10 rounds";
  }
  if (!album.wykonawca->avaible_newcd) {
    return album.wykonawca->name + " is currently recording a new album for your label.";
  }
  return {};
}

// One star per 50,000 times the level, rounded down: 700,000 at level 2 gives 7. The level must
// not be 0.
int tour_budget_stars(Money budget, int label_level) {
  return static_cast<int>(std::clamp<Money>(budget / (Money{50'000} * label_level), 1, 10));
}

// Only reads the live potentials, so ensure_live_potentials has to run first. Each part is rounded
// down before the average: budget stars 6, quality 70, branch 4 and potential 35 give (6 + 7 + 4 +
// 3) / 4 = 5.
void start_tour(LabelGame& game, const PlytaPtr& album, int region, Money budget) {
  TourInfo& tour = game.state.Tour;
  tour.use = true;
  tour.plyta = album;
  tour.world = region;
  tour.budgetstar = tour_budget_stars(budget, game.label().level);
  const int live_stars = entry_or(live_potentials(*album), region) / 10;
  tour.star = (tour.budgetstar + album->quality / 10 + branch_star(game, region) + live_stars) / 4;
  album->wykonawca->avaible_newcd = false;
  game.label().cash -= budget;
  game.cash_changed();
  game.requests.QV_MenuController.TourSet = true;
  game.requests.QV_MenuController.refresh = true;
}

// Counting from an end of 0, the first two calls pay nothing, the next eight pay, and the last of
// those returns true. The tour stays in place until the following call, so the summary can still
// read it.
bool TourAction(LabelGame& game) {
  TourInfo& tour = game.state.Tour;
  if (!tour.use) return false;
  if (tour.end >= kTourLastMonth) {
    end_tour(game);
    return false;
  }
  if (tour.end >= kFirstPayingMonth) TourIncome(game);
  if (++tour.end < kTourLastMonth) return false;
  game.requests.TourSetInfoPanel.create = true;
  return true;
}

}  // namespace label
