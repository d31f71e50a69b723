#pragma once

#include "label_core/records/game_state.h"

namespace label {

// Whether the label's figures meet the task right now. A slot without a task is never met.
bool task_reached(const QV_GameManager& state, const TaskLevel& task);

}  // namespace label
