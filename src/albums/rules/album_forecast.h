#pragma once

#include "albums/rules/album_plan.h"

// What the choices of the new-album wizard are worth.
namespace label {

// Only shown; the album keeps nothing of it.
struct ExpectedRating {
  int RatingMIN = 0;
  int rating = 0;  // the top of the range
};

struct PlanSummary {
  int speed = 0;
  int marketing = 0;
  int RatingADD = 0;  // what the executive producer adds to the top of the range
};

ExpectedRating expected_rating(LabelGame& game, const Plyta& album);

// The artists' satisfaction with a marketing budget. One narrow band of budgets leaves it at `previous`.
int marketing_satisfaction(const LabelGame& game, Money budget, int previous);
// Draws the marketing strength, 0 to 109, that a budget buys.
int marketing_oblicz(LabelGame& game, Money budget);
// 0 to 10 stars.
int guest_rating(Money fee);

// The gauges of the last page. Lowers an expected rating that would reach 100.
PlanSummary PoliczAll(LabelGame& game, const AlbumPlan& plan, ExpectedRating& expected);

// Draws the popularity that an album starts with.
int popularity_count(LabelGame& game, const Plyta& album);

}  // namespace label
