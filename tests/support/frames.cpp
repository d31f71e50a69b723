/*
 * Steps a scene by whole frames: 0.5 s gives 30, 0 s gives 1.
 */
#include "support/frames.h"

#include <algorithm>
#include <cmath>

namespace support {

void run_for(engine::Scene& scene, double seconds) {
  for (long frames = std::max(1L, std::lround(seconds * 60)); frames > 0; --frames) scene.frame(1.0 / 60);
}

}  // namespace support
