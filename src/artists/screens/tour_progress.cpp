/*
 * Reports on the stored tour, either as a running tour or as a summary once its last month is
 * reached. A request flag triggers set, which reads the game state without changing it, so the
 * figures stay as they were until the next request.
 */
#include "artists/screens/tour_progress.h"

#include "artists/rules/tours.h"
#include "artists/screens/concert_lines.h"

namespace label {
namespace {

constexpr engine::Color kRunningTint{255, 0, 0, 50};
constexpr engine::Color kSummaryTint{0, 86, 255, 50};
constexpr engine::Color kFestival{219, 255, 9};
constexpr engine::Color kJustPlayed{255, 60, 60};

}  // namespace

TourSetInfoPanel::TourSetInfoPanel(LabelGame& game, engine::Panel& container)
    : FadingController("TourProgress"), game_(game), container_(container) {
  bind("off", &TourSetInfoPanel::off);
}

void TourSetInfoPanel::update() {
  // The exchange comes first in the condition, so a request made while no tour is in use is
  // dropped and cannot open the panel later.
  if (std::exchange(game_.requests.TourSetInfoPanel.create, false) && game_.state.Tour.use) set();
}

void TourSetInfoPanel::set() {
  const TourInfo& tour = game_.state.Tour;
  const bool running = tour.end < kTourLastMonth;
  ConcertName.set(running ? tour_name(*tour.plyta) + " TOUR" : "TOUR SUMMARY");
  background.set_color(running ? kRunningTint : kSummaryTint);

  int line = 0;
  // The cap matches the size of Concert, which keeps line within the array.
  for (const Tour& concert : game_.state.Tours | std::views::take(kConcertCount))
    draw_concert(Concert[line++], concert);

  CompanyLogo.set("Loga/", game_.label().logo);
  CompanyName.set(game_.label().name + "\n" + region_name(tour.world));
  CompanyStar.set("star/", branch_star(game_, tour.world));
  Rating.set("star/", tour.star);
  Income.set(tour_amount(game_, tour.income));
}

void TourSetInfoPanel::draw_concert(engine::Text& line, const Tour& concert) const {
  line.set(concert_line(game_, concert));
  line.set_color(concert.festival ? kFestival : engine::kWhite);
  // Set last so that it wins over the festival colour: when tura is 9, a concert of round 8 is
  // red.
  if (concert.round == game_.state.tura - 1) line.set_color(kJustPlayed);
}

}  // namespace label
