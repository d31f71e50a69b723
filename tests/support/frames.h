#pragma once

#include "engine/scene.h"

namespace support {

// Runs frames of 1/60 s for so long, and at least one.
void run_for(engine::Scene& scene, double seconds);

}  // namespace support
