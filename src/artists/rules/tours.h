#pragma once

#include <array>
#include <string>
#include <vector>

#include "label_core/label_game.h"

// Planning a tour and playing it month by month.
namespace label {

inline constexpr int kRegionCount = 5;
inline constexpr Money kLeastTourBudget = 200'000;
inline constexpr Money kMostTourBudget = 20'000'000;
inline constexpr int kTourLastMonth = 10;  // of TourInfo::end

std::string region_name(int region);
int branch_star(const LabelGame& game, int region);

// The albums that the planner offers, newest first, with a cursor that stays inside a list that is not empty.
class TourAlbums {
 public:
  TourAlbums() = default;
  explicit TourAlbums(const LabelGame& game);

  [[nodiscard]] bool empty() const { return albums_.empty(); }
  [[nodiscard]] const PlytaPtr& chosen() const { return albums_.at(static_cast<std::size_t>(current)); }
  void older();
  void newer();

 private:
  [[nodiscard]] int count() const { return static_cast<int>(albums_.size()); }
  void move_to(int position);

  std::vector<PlytaPtr> albums_;
  int current = 0;
};

// How well the album plays live, by region, out of 100.
std::array<int, kRegionCount> live_potentials(const Plyta& album);
// Draws the live potentials of an album that has none yet.
void ensure_live_potentials(LabelGame& game, Plyta& album);

// Why the album cannot go on tour; empty when it can.
std::string tour_refusal(const LabelGame& game, const Plyta& album);
int tour_budget_stars(Money budget, int label_level);
// Pays the budget, rates the tour and sends the performer on the road.
void start_tour(LabelGame& game, const PlytaPtr& album, int region, Money budget);

// The running tour's month. True when the caller is to show the tour panel, for the summary.
bool TourAction(LabelGame& game);

}  // namespace label
