#pragma once

#include "engine/widget.h"

namespace label {

// Tints the twelve dials that decorate the bank or the exit panel. An unknown level changes nothing.
void RadialColors(engine::Widget& dials, int level);

}  // namespace label
