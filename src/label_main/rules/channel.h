#pragma once

#include "label_core/label_game.h"

// The label's video channel.
namespace label {

Money promotion_price(const QV_GameManager& state);
bool can_promote_channel(const QV_GameManager& state);

// Moves the channel's earnings into the label's cash, as taxable income.
void withdraw_channel_earnings(LabelGame& game);

// A running promotion of the channel.
struct ChannelPromotion {
  Count new_ytsubs = 0;    // the budget of subscribers that steps and boosts take shares of
  Count c_new_ytsubs = 0;  // gained so far

  void step(QV_GameManager& state) { gain(state, new_ytsubs / 150); }
  void boost(QV_GameManager& state) { gain(state, new_ytsubs / 8); }

 private:
  void gain(QV_GameManager& state, Count subscribers);
};

// Takes the price, even when it exceeds the cash.
ChannelPromotion buy_channel_promotion(LabelGame& game);

}  // namespace label
