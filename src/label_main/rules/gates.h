#pragma once

#include <optional>
#include <string_view>

#include "label_core/records/game_state.h"

// Whether the main screen's views and panels may open. Each gate gives its refusal, or nothing.
namespace label {

using Refusal = std::optional<std::string_view>;

Refusal movie_studio_refusal(const QV_GameManager& state);  // the video channel opens with it
Refusal management_refusal(const QV_GameManager& state);
Refusal marketing_view_refusal(const QV_GameManager& state);
Refusal released_videos_refusal(const QV_GameManager& state);
Refusal director_refusal(const QV_GameManager& state);
Refusal tour_refusal(const QV_GameManager& state);
Refusal charts_refusal(const QV_GameManager& state);
Refusal broken_world_refusal(const QV_GameManager& state);

}  // namespace label
