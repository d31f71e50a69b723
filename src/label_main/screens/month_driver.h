#pragma once

#include <string_view>

#include "albums/screens/streaming_payout.h"
#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_main/screens/chart_ticker.h"
#include "label_main/screens/edition_offer.h"
#include "label_main/screens/inbox.h"
#include "label_main/screens/month_progress.h"

namespace label {

// The screens that a month acts on.
struct MonthScreens {
  MonthProgress& progress;
  Inbox& inbox;
  EditionOffer& edition;
  ChartTicker& ticker;
  StreamingPayout& payout;
};

// The month driver, behind the next-month button. A month is the month step, which a finished album and a finished
// video may each pause; then the progress, with the charts at its first ticks; and the month end at its last.
class QV_NewRoundontroller final : public common::FadingController {
 public:
  QV_NewRoundontroller(LabelGame& game, MainPanels& panels, MonthScreens screens);

  // Does nothing while a month runs or is paused.
  void NewRoundAction();
  // For the release panel and the video result, once they are closed. Does nothing unless the month is paused.
  void resume_month();
  // A cheat for development; no control leads to it.
  void AddGoldTime();

  [[nodiscard]] bool between_months() const { return phase_ == Phase::kBetweenMonths; }

 private:
  enum class Phase { kBetweenMonths, kPausedForAlbum, kPausedForVideo, kInProgress };

  void start() override;
  void update() override;

  // The month step.
  void step_from_album_release();
  void step_to_progress();
  void close_old_month();
  void open_new_month();
  void pay_out_streaming();
  void run_legend_auction();
  void request_refreshes();

  // The progress.
  void Slider_Dodaj();
  void reset_charts();
  void rebuild_charts();
  void switch_tutorial_off();

  // The month end.
  void end_month();
  void count_down_golden_time();
  void GoldenTimeEnd();
  void GoldTimeSet();
  void write_month_captions(std::string_view top_bar_gap);
  void open_album_ceremony();
  void open_video_awards();
  void reset_month_ledger();

  void log(std::string_view line) const { game_.services().device.log(line); }

  LabelGame& game_;
  MainPanels& panels_;
  MonthScreens screens_;
  Phase phase_ = Phase::kBetweenMonths;
  bool showAuction = false;      // a legendary album is announced and its auction has not started
  bool TutorialDestroy = false;  // the tutorial has been switched off since the screen opened
  Money LastRoundCash = 0;
};

}  // namespace label
