#pragma once

#include "label_core/label_game.h"
#include "label_core/rules/releases.h"

namespace label {

// The first month of a video, counted at its release.
void first_month_views(LabelGame& game, Video& video);
// The month step of all published videos.
void videos_views(LabelGame& game);

enum class VideoAward { kNone, kNominated, kWon };
// Rewards the label's place among the nominees, who must be in order, and empties their list.
VideoAward close_video_awards(LabelGame& game);

}  // namespace label
