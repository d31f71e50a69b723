/*
 * Two notices that other code opens through request flags in LabelGame. Each clears its flag on
 * reading it.
 */
#include "label_main/screens/notices.h"

#include <utility>

namespace label {

InfoPanel::InfoPanel(LabelGame& game) : Controller("InfoPanel"), game_(game) { bind("PanelOff", &InfoPanel::PanelOff); }

void InfoPanel::update() {
  if (!std::exchange(game_.requests.InfoPanel.create, false)) return;
  Panel.show();
  text_show.set(game_.requests.InfoPanel.text);
}

void CashInfo::update() {
  constexpr double kSecondsShown = 2;
  // Counted down before the request is read, so a new request gets its full 2 seconds and restarts
  // a running display.
  seconds_left_ -= frame_time();
  if (std::exchange(game_.requests.CashInfo.create, false)) {
    seconds_left_ = kSecondsShown;
    cash.set(game_.numbers.money_conversion(game_.label().cash, common::kSignedShortC) + " $");
  }
  PanelCash.set_shown(seconds_left_ > 0);
}

}  // namespace label
