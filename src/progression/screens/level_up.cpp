/*
 * Celebrates a new level with a banner, particles and, if one has opened, a notice about a
 * campaign. LevelUp::update() starts them together when a request flag in the game is set; banner
 * and particles then end on their own timers.
 */
#include "progression/screens/level_up.h"

#include <fmt/core.h>

#include <utility>

#include "progression/rules/levels.h"

namespace label {
namespace {

class NewLevelMessage final : public engine::Controller {
 public:
  explicit NewLevelMessage(int level) : Controller("LevelBanner") {
    title_.set(fmt::format("LEVEL {}!", level));
    stars_.set("star/", level);
  }

 private:
  engine::Text title_{this, "title"};
  engine::Image stars_{this, "stars"};
};

}  // namespace

CampaignUnlock::CampaignUnlock(engine::Panel& container, std::string_view description) : Controller("CampaignUnlock") {
  CampaingsUnlockText.set(description);
  // Hides the panel it was given and leaves this controller alive, so the panel must outlive it.
  bind("CampaingsUnlockExit", [&container] { container.hide(); });
}

LevelUp::LevelUp(LabelGame& game, MainPanels& panels) : Controller("LevelUp"), game_(game), panels_(panels) {
  mark_unbound(bind("NewLevelMessageShow", &LevelUp::NewLevelMessageShow));
}

void LevelUp::update() {
  // Read and cleared in one step: left set, the flag would spawn another banner on every update.
  if (!std::exchange(game_.requests.LevelUp.create, false)) return;
  NewLevelMessageShow();
  run(WaitNewLevel());
  if (const std::string_view campaign = unlocked_campaign(game_.state); !campaign.empty()) {
    panels_.CampaingsUnlock.show();
    campaign_.create(*this, panels_.CampaingsUnlock, panels_.CampaingsUnlock, campaign);
  }
}

void LevelUp::NewLevelMessageShow() {
  after(3.7, [banner = spawn<NewLevelMessage>(panels_.topmost, game_.label().level)] { banner->destroy(); });
}

engine::Routine LevelUp::WaitNewLevel() {
  // Stopped at 8.22 s and hidden at 8.22 + 15.22 = 23.44 s.
  ParticleNewLevel.play();
  co_await engine::seconds(8.22);
  ParticleNewLevel.stop();
  co_await engine::seconds(15.22);
  ParticleNewLevel.hide();
}

}  // namespace label
