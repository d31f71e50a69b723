#pragma once

#include <functional>

#include "label_core/records/game_state.h"

namespace label {

// A video's views and its potential stop here.
inline constexpr Count kMostViews = 2'147'483'647;

inline void order_albums_newest_first(QV_GameManager& state) {
  state.PLYTY_MOJE_WYDANE.sort_by(&Plyta::id, std::greater{});
}

}  // namespace label
