#pragma once

#include "common/score_protocol.h"
#include "label_core/label_game.h"

namespace label {

engine::HttpRequest ranking_request(int campaign, common::Ranking ranking, int page);

// The label's score with its best album, video and streamed track.
engine::HttpRequest upload_request(const LabelGame& game);

// Keeps the rank if the reply is one.
void take_rank(LabelGame& game, std::string_view reply);

// An upload's reply as its message shows it after "RANK: ": on one line, without control and direction marks, and cut
// short.
std::string shown_rank(std::string_view reply);

// A ranking page as the screen shows it: each entry a headline that begins with its rank, counted on from
// `first_rank`, and one line of detail. Whatever else the reply holds, no entry leaves its place and no line breaks
// a page: blank lines, lines before the first entry and control and direction marks are dropped, the lines after an
// entry are its detail, and lines and pages are cut short. Each line begins with a mark that makes it read left to
// right. A reply without entries gives its first line.
std::string placed_entries(std::string_view reply, int first_rank);

// What a page or an upload shows when its request failed: the local rankings file names itself.
std::string failure_text(const engine::HttpReply& reply);

// "RANK: 12", or "RANK: N/A" before the first upload.
std::string rank_line(const LabelGame& game);

}  // namespace label
