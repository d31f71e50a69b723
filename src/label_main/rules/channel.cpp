/*
 * Pays out the channel's earnings and sells promotions, whose budget is fixed at purchase and then
 * handed out in shares by steps and boosts.
 */
#include "label_main/rules/channel.h"

#include <utility>

namespace label {

Money promotion_price(const QV_GameManager& state) { return state.yt_subs / 4 + Money{state.wytwornia.level} * 2'000; }

bool can_promote_channel(const QV_GameManager& state) { return state.wytwornia.cash > 1'000; }

void withdraw_channel_earnings(LabelGame& game) {
  const Money earnings = std::exchange(game.state.yt_cash, 0);
  game.month.income += earnings;
  game.month.IncomeInRound += earnings;
  game.label().cash += earnings;
}

void ChannelPromotion::gain(QV_GameManager& state, Count subscribers) {
  c_new_ytsubs += subscribers;
  state.yt_subs += subscribers;
}

ChannelPromotion buy_channel_promotion(LabelGame& game) {
  game.label().cash -= promotion_price(game.state);
  const Count reach = game.random().between(1'500, 2'499);
  // With 50'000 subscribers, level 3 and a reach of 2'000 the budget is 1'000 + 16'000 = 17'000.
  return {.new_ytsubs = game.state.yt_subs / 50 + reach * (game.label().level + 5)};
}

}  // namespace label
