/*
 * Declares the panel that shows how a tour is going or how it ended; update waits for a request
 * and set fills in the widgets.
 */
#pragma once

#include "artists/rules/concerts.h"
#include "common/fading_controller.h"

namespace label {

// The running tour's concerts and income; after its last paying month, its summary.
class TourSetInfoPanel final : public common::FadingController {
 public:
  // Both references are kept, so the game and the container must outlive the panel.
  TourSetInfoPanel(LabelGame& game, engine::Panel& container);

  void off() { fade_out(container_, 0.4); }

  engine::Text ConcertName{this, "ConcertName"};
  engine::Array<engine::Text> Concert{this, "Concert", kConcertCount};

 private:
  void update() override;
  // Expects a tour in use, which update checks before calling it.
  void set();
  void draw_concert(engine::Text& line, const Tour& concert) const;

  LabelGame& game_;
  engine::Panel& container_;
  engine::Panel background{this, "background"};
  engine::Image CompanyLogo{this, "CompanyLogo"};
  engine::Text CompanyName{this, "CompanyName"};
  engine::Image CompanyStar{this, "CompanyStar"};
  engine::Image Rating{this, "Rating"};
  engine::Text Income{this, "Income"};
};

}  // namespace label
