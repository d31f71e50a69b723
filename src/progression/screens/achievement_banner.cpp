/*
 * Shows a requested achievement once: update clears the request as it reads it, then timers fade
 * the banner out and hide its particles last.
 */
#include "progression/screens/achievement_banner.h"

#include <utility>

namespace label {

void AchievementBanner::update() {
  auto& request = game_.requests.AchivmentUnlock;
  if (!std::exchange(request.create, false)) return;
  AchivmentUnlockText.set(game_.AchievementsList.at(static_cast<std::size_t>(request.index)).name);
  ParticleAchiv.play();
  fade_in(AchivmentUnlock, 1.1);
  after(4, [this] { fade_out(AchivmentUnlock, 1.7, [this] { ParticleAchiv.hide(); }); });
}

}  // namespace label
