/*
 * Shows the video channel's balance and audience, pays out its earnings and runs a bought
 * promotion. The promotion is a repeated call of Slider_Dodaj(), which moves the slider and
 * promotion_ on together until finish_promotion() stops the repeats and refreshes the panel.
 * Booster() acts on the same promotion_ in between.
 */
#include "label_main/screens/video_channel.h"

#include "label_main/rules/gates.h"
#include "progression/rules/goal_reached.h"

namespace label {

using common::ShortForm;

VideoChannel::VideoChannel(LabelGame& game, MainPanels& panels)
    : FadingController("VideoChannel"), game_(game), panels_(panels) {
  bind("ytpanel_off", [this] { yt_panel.hide(); });
  bind("cash_withdraw", &VideoChannel::cash_withdraw);
  bind("yt_promote_button", &VideoChannel::yt_promote_button);
  bind("Booster", &VideoChannel::Booster);
}

std::string VideoChannel::amount(Count value) const {
  return game_.numbers.money_conversion(value, common::kSignedShortC);
}

void VideoChannel::ytpanel_on() {
  if (const Refusal refusal = movie_studio_refusal(game_.state)) {
    game_.show_message(std::string(*refusal));
    return;
  }
  name_.set(game_.label().name);
  logo_.set("Loga/", game_.label().logo);
  // Filled before it is shown, so the panel never opens with old figures.
  yt_wypelnij();
  yt_panel.show();
}

void VideoChannel::yt_wypelnij() {
  const QV_GameManager& state = game_.state;
  const common::Numbers& numbers = game_.numbers;
  yt_cash.set("$ " + numbers.FormatNumber(state.yt_cash, ShortForm::kC));
  yt_cost_promote.set("COST: $" + amount(promotion_price(state)));
  yt_subs.set("SUBSCRICTION: \n" + numbers.money_conversion(state.yt_subs, common::kShortCAbove10k));
  yt_views.set("VIEWS: \n" + numbers.money_conversion(state.yt_views, {100'001, ShortForm::kE}));
  yt_withdraw.set_interactable(state.yt_cash >= 1);
  yt_promote.set_interactable(can_promote_channel(state));
}

void VideoChannel::cash_withdraw() {
  // Written before the withdrawal, so that the pop-up names the balance being paid out.
  CashPlusText.set("+$" + amount(game_.state.yt_cash));
  show_for(CashPlus, 1.5);
  show_for(ParticleCash, 7);
  yt_panel.hide();
  withdraw_channel_earnings(game_);
}

void VideoChannel::yt_promote_button() {
  // While the slider is up, another click does nothing, so a running promotion is neither bought
  // twice nor replaced.
  if (sliderPROMOTE.shown()) return;
  yt_slider_procent.set(0);
  fade_in(sliderPROMOTE, 0.7);
  repeat(0.3, 0.08, [this] { Slider_Dodaj(); });
  // Slider_Dodaj() steps this object, so it must hold the new purchase before the first repeat
  // runs.
  promotion_ = buy_channel_promotion(game_);
  write_gain();
}

void VideoChannel::write_gain() {
  slider_newytsubs.set("+ " + amount(promotion_.c_new_ytsubs));
  slider_currentytsubs.set("SUBS: " + amount(game_.state.yt_subs));
}

void VideoChannel::Slider_Dodaj() {
  ParticleYT.show();
  yt_slider_procent.add(1);
  promotion_.step(game_.state);
  write_gain();
  // The slider gains 1 a call: the fade starts at 97 and the promotion ends at 100, three calls
  // later.
  if (yt_slider_procent.rounded() == 97) FadeCanvasGroupAlpha(1, 0, sliderPROMOTE, 0.4);
  if (yt_slider_procent.rounded() > 99) finish_promotion();
}

void VideoChannel::finish_promotion() {
  for (auto* effect : {&ParticleYT, &ParticleYT_BIG, &ParticleYT_Boost}) effect->hide();
  yt_slider_procent.set(0);
  // Without this, Slider_Dodaj() would go on adding to the slider and stepping the finished
  // promotion.
  cancel_repeats();
  sliderPROMOTE.hide();
  yt_wypelnij();
  game_.cash_changed();
  game_.requests.WytworniaInfoController.create = true;
  if (check_goal_now(game_, kSubscriberGoal, game_.state.yt_subs)) panels_.menu.ShowGoalCompleted();
}

void VideoChannel::Booster() {
  promotion_.boost(game_.state);
  ParticleYT_BIG.show();
  ParticleYT_Boost.show();
}

}  // namespace label
