#pragma once

#include "label_core/label_game.h"

// Each check wins the running campaign's achievements whose conditions hold, and asks for the banner.
namespace label {

// The check of the label's standing: totals, skills and first places.
void AchivmentChecking(LabelGame& game);
// For the album in the production slot, when its release panel closes.
void CheckAlbumsForAchivment(LabelGame& game);
void PlytaToScore(LabelGame& game);
// For the newest video, when its result closes.
void VideosAchivmentChecking(LabelGame& game);
void ScoreVideoAdd(LabelGame& game);

// Wins an achievement without a test.
void ShowAchivmentUnlock(LabelGame& game, int index);

// The first achievements pay cash and one point, the others only points.
constexpr bool pays_cash(int index) { return index <= 10; }
constexpr int achievement_points(int index) { return pays_cash(index) ? 1 : 10 * index; }

bool can_collect(const LabelGame& game, int index);
// Marks the achievement as collected this month, for so many points.
void collect_achievement(LabelGame& game, int index, int points);
// Draws and pays a cash reward.
Money pay_achievement_cash(LabelGame& game);

}  // namespace label
