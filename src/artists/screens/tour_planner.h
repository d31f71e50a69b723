#pragma once

#include "artists/screens/tour_steps.h"
#include "common/fading_controller.h"

namespace label {

// The tour planner: album, budget, continent, concerts.
class NewTour final : public common::FadingController {
 public:
  NewTour(LabelGame& game, engine::Panel& container);

  void next_step();
  void back_step();
  void off() { fade_out(container_, 0.3); }
  void next_album();
  void back_album();
  // Despite their names, these two choose the continent.
  void next_track() { choose_region(worldwide + 1); }
  void back_track() { choose_region(worldwide - 1); }

  // The planner opens on its first page: the others stay hidden until the player reaches them, so that their layouts
  // are not built with the first.
  TourAlbumStep album_step{this, "album_step"};
  TourBudgetStep budget_step{this, "budget_step", engine::kHidden};
  TourRegionStep region_step{this, "region_step", engine::kHidden};
  TourConcertStep concert_step{this, "concert_step", engine::kHidden};

 private:
  enum Step : int { kAlbumStep = 1, kBudgetStep, kRegionStep, kConcertStep };

  void update() override;
  void PanelON();
  void show_step(int number);
  void draw_step();
  void choose_region(int region);
  engine::Panel& page(int number);

  LabelGame& game_;
  engine::Panel& container_;
  TourAlbums albums_;
  int step = kAlbumStep;
  int worldwide = kAmerica;
  engine::Handler* next_region_ = nullptr;
  engine::Handler* back_region_ = nullptr;

  engine::Slider progress_{this, "progress", {kAlbumStep, kConcertStep, true}};
  engine::Button back_{this, "back"};
  engine::Button forward_{this, "forward"};
  engine::Image back_picture_{this, "back_picture"};
  engine::Image forward_picture_{this, "forward_picture"};
};

}  // namespace label
