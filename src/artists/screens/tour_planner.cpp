/*
 * Leads the player through four pages, numbered 1 to 4, and starts a tour from what was chosen. A
 * one-shot request opens it, next and back move it through show_step, and draw_step redraws just
 * the visible page. The album list, the budget slider and the continent hold the choices between
 * pages, so going back loses none of them.
 */
#include "artists/screens/tour_planner.h"

#include <algorithm>
#include <array>

namespace label {

NewTour::NewTour(LabelGame& game, engine::Panel& container)
    : FadingController("TourPlanner"), game_(game), container_(container) {
  bind("next_step", &NewTour::next_step);
  bind("back_step", &NewTour::back_step);
  bind("off", &NewTour::off);
  bind("next_album", &NewTour::next_album);
  bind("back_album", &NewTour::back_album);
  next_region_ = &bind("next_track", &NewTour::next_track);
  back_region_ = &bind("back_track", &NewTour::back_track);
  budget_step.budget.on_change = [this] { budget_step.draw(game_); };
}

void NewTour::update() {
  // The exchange clears the flag while reading it, so one request opens the planner once and not
  // again at the next update.
  if (std::exchange(game_.requests.NewTour.create, false)) PanelON();
}

void NewTour::PanelON() {
  // The list is rebuilt at each opening. The empty case must return before show_step, because
  // draw_step dereferences the chosen album.
  albums_ = TourAlbums(game_);
  if (albums_.empty()) {
    container_.hide();
    game_.show_message("You must have at least one album released");
    return;
  }
  worldwide = kAmerica;
  const Money half_the_cash = game_.label().cash / 2;
  budget_step.budget.set(static_cast<double>(half_the_cash));
  show_step(kAlbumStep);
}

engine::Panel& NewTour::page(int number) {
  const std::array<engine::Panel*, 4> pages{&album_step, &budget_step, &region_step, &concert_step};
  // Step 1 maps to index 0 and step 4 to index 3; at() throws for a number outside the four pages.
  return *pages.at(static_cast<std::size_t>(number - kAlbumStep));
}

void NewTour::show_step(int number) {
  step = number;
  for (int each = kAlbumStep; each <= kConcertStep; ++each) page(each).set_shown(each == step);
  progress_.set(step);
  back_.set_caption(step == kAlbumStep ? "CANCEL" : "BACK");
  back_picture_.set(step == kAlbumStep ? "Technology/cancel" : "Technology/back2");
  forward_.set_caption(step == kConcertStep ? "START TOUR" : "NEXT");
  forward_picture_.set(step == kConcertStep ? "Technology/ok3" : "Technology/next2");
  draw_step();
}

void NewTour::draw_step() {
  Plyta& album = *albums_.chosen();
  if (step == kAlbumStep) {
    ensure_live_potentials(game_, album);
    album_step.draw(game_, album);
  } else if (step == kBudgetStep) {
    budget_step.draw(game_);
  } else if (step == kRegionStep) {
    region_step.draw(game_, album, budget_step.budget.rounded());
    region_step.set_worldwideinfo(game_, worldwide);
  } else {
    // Runs whenever this page is drawn, so going back and then forward calls it again with the
    // continent chosen by then.
    draw_concerts(game_, album, worldwide);
    concert_step.draw(game_, album, worldwide);
  }
}

void NewTour::next_step() {
  if (step == kConcertStep) {
    start_tour(game_, albums_.chosen(), worldwide, budget_step.budget.rounded());
    off();
    return;
  }
  if (step == kAlbumStep) {
    // An empty refusal means that the album may tour. The test stands only at the exit of the
    // first page.
    if (const std::string refusal = tour_refusal(game_, *albums_.chosen()); !refusal.empty()) {
      game_.show_message(refusal);
      return;
    }
  }
  show_step(step + 1);
  // show_step has already moved step on, so page(step) is the page being entered.
  FadeCanvasGroupAlpha(0, 1, page(step), step == kConcertStep ? 1.93 : 0.4);
}

void NewTour::back_step() {
  if (step == kAlbumStep) {
    off();
  } else {
    show_step(step - 1);
  }
}

void NewTour::next_album() {
  albums_.older();
  draw_step();
}

void NewTour::back_album() {
  albums_.newer();
  draw_step();
}

void NewTour::choose_region(int region) {
  // The clamp holds the continent at either end even if a handler fires there; the two lines below
  // then switch off the direction that leads nowhere.
  worldwide = std::clamp(region, 0, kRegionCount - 1);
  back_region_->set_available(worldwide > 0);
  next_region_->set_available(worldwide < kRegionCount - 1);
  region_step.set_worldwideinfo(game_, worldwide);
}

}  // namespace label
