#pragma once

#include "label_core/label_game.h"

namespace label {

// The month's sales of every released album, with their revenue and certifications. Leaves the albums that were on
// sale in PLYTY_TEMP.
void sprzedaz_plyt(LabelGame& game);

// Writes every album's sales caption.
void SetSprzedanychTextMojeAlbumy(LabelGame& game);

}  // namespace label
