/*
 * Announces a payout by writing its amount and then running a timed routine that shows and hides
 * the panels.
 */
#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"

namespace label {

// Celebrates a payout of the streaming platform.
class StreamingPayout final : public common::FadingController {
 public:
  explicit StreamingPayout(const LabelGame& game) : FadingController("StreamingPayout"), game_(game) {}

  void announce(Money paid) {
    CashPlusText.set("+$" + game_.numbers.money_conversion(paid, common::kShortCAbove100k));
    run(wait());
  }

  engine::Panel CashPlus{this, "CashPlus", engine::kHidden};
  engine::Text CashPlusText{this, "CashPlusText"};
  engine::Particles ParticleCash{this, "ParticleCash", engine::kHidden};
  engine::Panel StreamingPaymentMessage{this, "StreamingPaymentMessage", engine::kHidden};

 private:
  // Counted from the start, the message appears at 0.24 s, CashPlus hides at 1.74 s and
  // ParticleCash at 7.24 s. The message has its own 1.7 s timer.
  engine::Routine wait() {
    CashPlus.show();
    ParticleCash.show();
    co_await engine::seconds(0.24);
    show_for(StreamingPaymentMessage, 1.7);
    co_await engine::seconds(1.5);
    CashPlus.hide();
    co_await engine::seconds(5.5);
    ParticleCash.hide();
  }

  const LabelGame& game_;
};

}  // namespace label
