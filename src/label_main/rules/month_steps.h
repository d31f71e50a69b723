#pragma once

#include <optional>
#include <string>

#include "label_core/label_game.h"

// The month's small steps that belong to no larger topic, in the order in which a month meets them.
namespace label {

bool autosave_due(const LabelGame& game);
bool album_awaits_release(const LabelGame& game);
// True when the music video in production is finished.
bool advance_video(LabelGame& game);
void post_tutorial_notices(LabelGame& game);
void reset_old_video_views(LabelGame& game);

// Every fifteenth month a legendary album is announced for an auction eight months later. True when one was.
bool offer_legend(LabelGame& game);
bool legend_auction_due(const LabelGame& game);

void start_award_cycle(LabelGame& game);
void request_popularity_hint(LabelGame& game);
// The advert step.
void reklama(LabelGame& game);
void count_month(LabelGame& game);
// Draws the month's quote.
const std::string& cytat_select(LabelGame& game);
// The sponsors' step.
void patronage_action(LabelGame& game);

// The month that the next album ceremony leads into, while that ceremony is being announced.
std::optional<int> announced_ceremony(const LabelGame& game);
bool tutorial_is_over(const LabelGame& game);

void request_golden_time_hint(LabelGame& game);
// True when the album ceremony takes place now, which begins the award cycle again.
bool begin_album_ceremony(LabelGame& game);
bool video_awards_due(const LabelGame& game);
void request_released_album_lesson(LabelGame& game);
void request_charts_hint(LabelGame& game);

// The ten best-selling albums in one line.
std::string chart_ticker_text(const LabelGame& game);

}  // namespace label
