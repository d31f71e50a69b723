/*
 * Shows two panels that share one particle effect. Either panel switches the effect on before
 * fading in, and close switches it off only in the callback of the fade-out.
 */
#include "label_main/screens/golden_time_popups.h"

#include <fmt/core.h>

namespace label {

GoldenTimePopups::GoldenTimePopups(LabelGame& game) : FadingController("GoldenTimePopups"), game_(game) {
  bind("ExitGoldenTimeMessage", [this] { close(GoldenTimeMessage, 0.7); });
  bind("CloseGoldenTimeInfo", [this] { close(GoldenTimeInfoObj, 0.5); });
}

void GoldenTimePopups::announce() {
  rounds_.set(fmt::format("{} rounds", game_.label().GoldenTimeLeft));
  ParticleGoldenTime.show();
  fade_in(GoldenTimeMessage, 1);
}

void GoldenTimePopups::ShowGoldenTimeInfo() {
  const Wytwornia& label = game_.label();
  ParticleGoldenTime.show();
  fade_in(GoldenTimeInfoObj, 1);
  GoldenTimeInfoSlider.set_maximum(label.GoldTimeMax);
  // During golden time the bar is full and the text counts the rounds left. Before it, 4 of 10
  // puts the bar at 4 and the text reads "4 / 10".
  GoldenTimeInfoSlider.set(label.GoldenTime ? label.GoldTimeMax : label.GoldTimeCurrent);
  GoldenTimeInfoSliderText.set(label.GoldenTime ? fmt::format("LEFT: {} ROUNDS", label.GoldenTimeLeft)
                                                : fmt::format("{} / {}", label.GoldTimeCurrent, label.GoldTimeMax));
  // TutorialManager answers by setting FirstTimeGoldenTime and hiding its hint, so later openings
  // do not ask again.
  if (!label.FirstTimeGoldenTime) game_.requests.TutorialManager.GoldenTimeDestroy = true;
}

void GoldenTimePopups::close(engine::Panel& panel, double seconds) {
  fade_out(panel, seconds, [this] { ParticleGoldenTime.hide(); });
}

}  // namespace label
