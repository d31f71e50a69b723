#pragma once

#include <functional>

#include "label_core/label_game.h"

// The day on which a finished album reaches the shops. The month stands still meanwhile.
namespace label {

// What the release panel counts up to.
struct ReleaseFigures {
  int wykonawca_max = 0;  // the performer's showing, 0 to 100
  int producent_max = 0;  // the producer's
  int max_licznik = 0;    // the most stars that flicker by
  int max_rating = 0;     // the effect score: it bounds the flickering rating and chooses the particles
  Count SoldMax = 0;      // the first month's copies, pre-orders included
};

// The month's stop for the album in the release queue: asks for the release panel.
void Panel_PlytaCompilation_ON(LabelGame& game);
// Whether this release opens videos and tours, as the first one of a later campaign does.
bool unlocks_videos_and_tours(const LabelGame& game);

// Stamps the release month and draws the part qualities, live ratings, first sales and streams.
ReleaseFigures release_album(LabelGame& game, Plyta& album);
// For the moment when the rating is out.
void end_reveal(LabelGame& game, const Plyta& album);
// Scores the album, empties the production slot and lets the month go on.
void close_release(LabelGame& game, const std::function<void()>& NewRoundAction);

}  // namespace label
