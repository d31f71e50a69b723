#pragma once

#include <array>

#include "label_core/label_game.h"

namespace label {

// The steps of releasing the video in production, in the order of its reveal.

struct Reactions {
  Count LikeMax = 0;
  Count UnlikeMax = 0;
  // Whether the reveal shows the light and the strong burst of either kind.
  std::array<bool, 2> like_bursts{};
  std::array<bool, 2> dislike_bursts{};
};

// Rates the video provisionally, counts its first month, changes its album and lists it first among the label's.
Reactions premiere_video(LabelGame& game);

int draw_director_value(LabelGame& game);
int draw_production_value(LabelGame& game);
int draw_editing_value(LabelGame& game);

// Gives the video its final rating from the sum of those three values, and publishes it.
void publish_video(LabelGame& game, int crew_values);

}  // namespace label
