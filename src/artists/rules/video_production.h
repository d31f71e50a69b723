#pragma once

#include <vector>

#include "label_core/label_game.h"

namespace label {

inline constexpr int kVideosPerAlbum = 2;

int video_budget_stars(Money budget);
// The picture of a track's quality; before the release the quality is on another scale.
std::string track_star(const Plyta& album, const Track& track);

// Neither tests the cash.
void start_video(LabelGame& game, Plyta& album, const TrackPtr& track, Money budget);
void hire_director(LabelGame& game, const Director& director);

std::vector<Director> CreateDirectors(LabelGame& game);

// The month step of a finished video: its news, its challenge, and the request for its reveal.
void video_action(LabelGame& game);
// Frees the production slot and the director's chair.
void end_video_production(LabelGame& game);

Money video_type_price(const LabelGame& game, const VideoType& type);
// Adds the star that was paid for. True when that completes the current goal.
bool finish_type_improvement(LabelGame& game, VideoType& type);

}  // namespace label
