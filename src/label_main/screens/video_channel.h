/*
 * Declares the controller of the video channel's panel, its payout pop-up and its promotion
 * slider. ytpanel_on() fills and opens the panel; the other public methods answer its buttons. A
 * promotion lives in promotion_ and is moved on by Slider_Dodaj() until finish_promotion() closes
 * it.
 */
#pragma once

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_main/rules/channel.h"

namespace label {

// The video channel's panel with its payout, and the promotion that runs over it.
class VideoChannel final : public common::FadingController {
 public:
  VideoChannel(LabelGame& game, MainPanels& panels);

  void ytpanel_on();
  void cash_withdraw();
  // Ignored while sliderPROMOTE is shown.
  void yt_promote_button();
  void Booster();

 private:
  void yt_wypelnij();   // fills the panel
  void Slider_Dodaj();  // one step of the promotion
  void write_gain();
  void finish_promotion();
  std::string amount(Count value) const;

  LabelGame& game_;
  MainPanels& panels_;
  // Replaced by each purchase, then changed by every step and by Booster().
  ChannelPromotion promotion_;

  engine::Panel yt_panel{this, "yt_panel", engine::kHidden};
  engine::Text name_{this, "name"};
  engine::Image logo_{this, "logo"};
  engine::Text yt_cash{this, "yt_cash"};
  engine::Text yt_views{this, "yt_views"};
  engine::Text yt_subs{this, "yt_subs"};
  engine::Text yt_cost_promote{this, "yt_cost_promote"};
  engine::Button yt_withdraw{this, "yt_withdraw"};
  engine::Button yt_promote{this, "yt_promote"};

  engine::Panel CashPlus{this, "CashPlus", engine::kHidden};
  engine::Text CashPlusText{this, "CashPlusText"};
  engine::Particles ParticleCash{this, "ParticleCash", engine::kHidden};

  engine::Panel sliderPROMOTE{this, "sliderPROMOTE", engine::kHidden};
  // Doubles as the promotion's step counter, so it has to start from 0 each time.
  engine::Slider yt_slider_procent{this, "yt_slider_procent", {0, 100, true}};
  engine::Text slider_newytsubs{this, "slider_newytsubs"};
  engine::Text slider_currentytsubs{this, "slider_currentytsubs"};
  engine::Particles ParticleYT{this, "ParticleYT", engine::kHidden};
  // Booster() shows this and the next effect, and they stay until finish_promotion() hides them.
  engine::Particles ParticleYT_BIG{this, "ParticleYT_BIG", engine::kHidden};
  engine::Particles ParticleYT_Boost{this, "ParticleYT_Boost", engine::kHidden};
};

}  // namespace label
