#pragma once

#include <optional>
#include <string_view>

#include "label_core/label_game.h"

// What the sales tab lists, and what it lets the player start.
namespace label {

// Fills PLYTY_TEMP with the genre's albums that are on sale, last month's best seller first.
void select_artist(QV_GameManager& state, int typ);

std::optional<std::string_view> new_video_refusal(const QV_GameManager& state);
std::optional<std::string_view> new_department_refusal(const Wytwornia& label);

}  // namespace label
