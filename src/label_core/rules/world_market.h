#pragma once

#include "label_core/label_game.h"

// The market that is already running when a new game begins, and the charts of the year before.
namespace label {

void CreateAlbumsForSold(LabelGame& game);
void CreateLastYearAlbumsSold(LabelGame& game);
void CreateLastYearSinglesViews(LabelGame& game);

}  // namespace label
