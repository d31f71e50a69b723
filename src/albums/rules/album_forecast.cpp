/*
 * Estimates what the wizard's choices are worth: a rating range, marketing strength, guest stars
 * and starting popularity. Budgets, fees and star sums are looked up in threshold tables, some of
 * which hold a range to draw from, so repeated calls can differ and those draws advance the game's
 * generator. PoliczAll combines the marketing and guest lookups and may lower the rating that
 * expected_rating produced, so it needs that result first.
 */
#include "albums/rules/album_forecast.h"

#include <algorithm>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"

namespace label {
namespace {

using Draw = From<Span>;
using Figure = From<int>;

// By how much the budget exceeds the threshold base.
constexpr std::array kSatisfaction{Figure{1'201, 20},  Figure{5'501, 40},   Figure{15'001, 55},
                                   Figure{19'001, 70}, Figure{350'001, 80}, Figure{1'500'001, 100}};
constexpr std::array kMarketingStrengths{Draw{1'000, {5, 19}},      Draw{2'000, {5, 29}},   Draw{5'000, {20, 39}},
                                         Draw{7'000, {15, 44}},     Draw{10'000, {25, 54}}, Draw{12'000, {30, 59}},
                                         Draw{15'000, {41, 66}},    Draw{19'000, {45, 73}}, Draw{350'000, {65, 79}},
                                         Draw{1'500'000, {95, 109}}};

constexpr std::array kGuestRatings{
    Figure{100'000, 1},   Figure{200'001, 2},   Figure{400'001, 3},   Figure{600'001, 4},   Figure{800'001, 5},
    Figure{1'200'001, 6}, Figure{1'400'001, 7}, Figure{1'600'001, 8}, Figure{2'000'001, 9}, Figure{4'000'001, 10}};

// By the sum of the studio's and both artists' stars: a drawn bonus for a weak team, tenths of the top for a strong
// one.
constexpr std::array kFloorBonuses{Draw{5, {4, 11}}, Draw{10, {7, 14}}};
constexpr std::array kFloorTenths{Figure{15, 4}, Figure{18, 5}, Figure{21, 6}, Figure{27, 7}};

// By guest rating.
constexpr std::array kSmallLabelPopularity{Draw{0, {30, 39}}, Draw{5, {35, 44}}, Draw{8, {45, 50}}, Draw{10, {67, 84}}};
constexpr std::array kBigLabelPopularity{Draw{0, {10, 19}}, Draw{1, {20, 29}}, Draw{2, {30, 41}}, Draw{3, {40, 54}},
                                         Draw{4, {40, 49}}, Draw{5, {48, 59}}, Draw{6, {48, 69}}, Draw{7, {48, 71}},
                                         Draw{9, {53, 69}}, Draw{10, {63, 77}}};

Money above_threshold_base(const LabelGame& game, Money budget) {
  // The base grows with the round and the label level: at level 2 in round 10 it is 490,010, so a
  // budget of 500,000 lies 9,990 above it.
  return budget - (game.state.tura + Money{245'000} * game.label().level);
}

}  // namespace

ExpectedRating expected_rating(LabelGame& game, const Plyta& album) {
  engine::Random& random = game.random();
  const int stars = album.wykonawca->CA + album.producent->CA;
  const int studio = genre_quality(game, album);

  // The stars are halved as integers first, so 15 stars count as 7 and the draw has the bounds 28
  // and 35.
  int top = random.below(4 * (stars / 2), 5 * (stars / 2));
  top += (album.wykonawca->record + album.producent->record) / 10 + 3 * studio;
  if (top < 50) top += 5;

  const int tenths = reached(kFloorTenths, studio + stars);
  // A top of 76 with a sum of 21 gives 7 * 6 = 42, plus twice the studio's rating. Sums below 15
  // reach no row of tenths and take the weak team's drawn bonus instead.
  int bottom = 2 * studio + (tenths > 0 ? top / 10 * tenths : reached(kFloorBonuses, studio + stars).draw(random));
  // A good studio can lift the bottom to the top or past it, which would leave no range. The
  // replacement may fall below zero when the top is low, so the next line has to come after this
  // one.
  if (bottom >= top) bottom = top - random.between(8, 18);
  if (bottom < 0) bottom = random.between(1, 4);
  return {.RatingMIN = bottom, .rating = top};
}

int marketing_satisfaction(const LabelGame& game, Money budget, int previous) {
  const Money above = above_threshold_base(game, budget);
  // An excess of 1,001 to 1,200 passes this test but lies below the first row of kSatisfaction, so
  // `previous` is returned.
  return above <= 1'000 ? 2 : reached(kSatisfaction, above, previous);
}

int marketing_oblicz(LabelGame& game, Money budget) {
  const int token = budget < 1'000 ? 1 : 0;
  // Below the first row the fallback span has equal ends, which fixes the result: 1 for a budget
  // under 1,000, otherwise 0.
  return reached(kMarketingStrengths, above_threshold_base(game, budget), Span{token, token}).draw(game.random());
}

int guest_rating(Money fee) { return reached(kGuestRatings, fee); }

PlanSummary PoliczAll(LabelGame& game, const AlbumPlan& plan, ExpectedRating& expected) {
  const Artist& performer = *plan.p->wykonawca;
  const Artist& producer = *plan.p->producent;

  const int record = performer.record + producer.record;
  // Records summing to 100 give 50, or 90 with the faster production skill. From 198 on the skill
  // adds nothing, but half the sum is then already 99 or more.
  const int speed = record / 2 + (record <= 197 && plan.exD.skill == kFasterProduction ? 40 : 0);

  // Four guest stars and a CEO marketing of 2 give 60; a strength of 50 and artists averaging 40
  // raise the reach to 150, which the gauge shows as 30. The strength is drawn here and again when
  // production starts, so the two can differ.
  const int reach = (guest_rating(plan.guest_fee) + game.state.ceo.marketing) * 10 +
                    marketing_oblicz(game, plan.marketing_budget) + (performer.popularity + producer.popularity) / 2;
  const int marketing = reach / 5 + (plan.exD.skill == kSaleBonus ? 10 : 0);

  const int bonus = plan.exD.skill == kBetterQuality ? 10 : 0;
  // The bonus counts in this test but is returned separately in RatingADD. A top of 90 with a
  // bonus of 10 becomes 89, so their sum stays at 99.
  if (expected.rating + bonus >= 100) expected.rating = 89;
  return {.speed = std::min(speed, 100), .marketing = std::min(marketing, 100), .RatingADD = bonus};
}

int popularity_count(LabelGame& game, const Plyta& album) {
  engine::Random& random = game.random();
  const int specialist = game.label().MarketingEmployerLevel() >= 2 ? 10 : 0;
  if (game.label().level < kPreorderLevel) {
    const int popularity =
        reached(kSmallLabelPopularity, album.GuestRating).draw(random) + game.state.ceo.marketing + specialist;
    // A result of 91 or more is redrawn, not capped, so it may still end above 91. The big-label
    // branch does the same from 86 on.
    return popularity >= 91 ? random.between(87, 96) : popularity;
  }
  const int popularity =
      reached(kBigLabelPopularity, album.GuestRating).draw(random) + album.wykonawca->popularity / 4 + specialist;
  return popularity >= 86 ? random.between(75, 94) : popularity;
}

}  // namespace label
