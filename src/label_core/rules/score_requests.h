#pragma once

#include "common/score_protocol.h"
#include "label_core/label_game.h"

namespace label {

engine::HttpRequest ranking_request(int campaign, common::Ranking ranking, int page);

// The label's score with its best album, video and streamed track.
engine::HttpRequest upload_request(const LabelGame& game);

// Keeps the rank if the reply is one.
void take_rank(LabelGame& game, std::string_view reply);

// "RANK: 12", or "RANK: N/A" before the first upload.
std::string rank_line(const LabelGame& game);

}  // namespace label
