#pragma once

#include <string_view>

#include "label_core/label_game.h"

namespace label {

// The month's test of the level tasks. When all of them are met at once, the label rises one level.
void NewLevel(LabelGame& game);
// Fills the task slots for the label's level in the running campaign.
void NewTasks(QV_GameManager& state);

// Describes the campaign that reaching the label's present level opens: its name, then a line about it.
// Empty when it opens none.
std::string_view unlocked_campaign(const QV_GameManager& state);

}  // namespace label
