/*
 * Runs a month from the button press to the reset of the ledger. NewRoundAction() autosaves when
 * due and enters the month step, which may pause for an album or a video until resume_month() is
 * called. step_to_progress() then settles the old month, counts it, opens the new one and starts a
 * repeating tick. The ticks move the progress bar, trigger the charts on the way and call
 * end_month() at the last. phase_ keeps a second month from starting meanwhile, and many other
 * screens are told what to do through request flags in LabelGame.
 */
#include "label_main/screens/month_driver.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "albums/rules/charts.h"
#include "albums/rules/production.h"
#include "albums/rules/release.h"
#include "albums/rules/sales.h"
#include "albums/rules/streaming.h"
#include "artists/rules/contracts.h"
#include "artists/rules/tours.h"
#include "artists/rules/video_production.h"
#include "artists/rules/video_views.h"
#include "label_core/rules/saves.h"
#include "label_main/rules/bank.h"
#include "label_main/rules/branches.h"
#include "label_main/rules/headquarters.h"
#include "label_main/rules/month_steps.h"
#include "label_main/rules/taxes.h"
#include "progression/rules/achievements.h"
#include "progression/rules/auctions.h"
#include "progression/rules/goal_draw.h"
#include "progression/rules/levels.h"
#include "progression/rules/marketing.h"

namespace label {
namespace {

constexpr double kFadeSeconds = 1.1;

constexpr double kFirstTickSeconds = 0.095;
constexpr double kTickSeconds = 0.034;
// The bar starts at 1 and gains 1 a tick, so the reset falls on the second tick and the rebuilding
// on the fourth. The reset must stay the lower of the two for that order to hold.
constexpr int kChartsResetAt = 3;
constexpr int kChartsRebuiltAt = 5;
// Reached on the 98th tick, after about 0.095 + 97 * 0.034 = 3.4 seconds.
constexpr int kMonthEndsAt = 99;

// What stands between the month and the rounds of golden time left.
constexpr std::string_view kWideGap = "     ";
constexpr std::string_view kNarrowGap = "    ";

constexpr std::array<engine::Color, 10> kParticleColorByLevel{{
    {255, 237, 0},
    {0, 0, 255},
    {255, 0, 255},
    {255, 255, 255},
    {65, 0, 201},
    {0, 0, 255},
    {255, 158, 0},
    {0, 0, 0},
    {255, 0, 0},
    {0, 0, 255},
}};

void color_particles(engine::Particles& particles, int level) {
  // Levels count from 1 and the array from 0, so level 10 takes the last entry. A level outside 1
  // to 10 leaves the colour as it was.
  if (level >= 1 && level <= std::ssize(kParticleColorByLevel)) {
    particles.set_color(kParticleColorByLevel.at(level - 1));
  }
}

// In round 12 with 3 golden rounds left this gives ROUND: 12, the gap and (3); outside golden time
// the gap is not used.
std::string month_caption(const LabelGame& game, std::string_view gap) {
  if (!game.label().GoldenTime) return fmt::format("ROUND: {}", game.state.tura);
  return fmt::format("ROUND: {}{}({})", game.state.tura, gap, game.label().GoldenTimeLeft);
}

}  // namespace

// MonthScreens is copied, but it holds references, so the screens themselves must outlive the
// driver.
QV_NewRoundontroller::QV_NewRoundontroller(LabelGame& game, MainPanels& panels, MonthScreens screens)
    : FadingController("NextRound"), game_(game), panels_(panels), screens_(screens) {
  bind("NewRoundAction", &QV_NewRoundontroller::NewRoundAction);
}

void QV_NewRoundontroller::start() {
  // Drops requests raised before the screen opened, so that update() does not act on them.
  game_.requests.QV_NewRoundontroller = {};
  game_.month.VideoAwardsList.clear();
  game_.month.block_tracklist = false;

  panels_.GoldTimeSlider.set_maximum(game_.label().GoldTimeMax);
  write_month_captions(kWideGap);
  color_particles(panels_.particle, game_.label().level);
  if (game_.label().level == 1) panels_.particle.set_color(engine::kRed);  // until the first month step
  LastRoundCash = game_.label().cash;
  screens_.ticker.ScroolingTextSet();
}

void QV_NewRoundontroller::update() {
  // end_month() raises this flag when there is no news. It is cleared as it is read, so each
  // request leads to one check.
  if (std::exchange(game_.requests.QV_NewRoundontroller.CheckAchiv, false)) AchivmentChecking(game_);
  engine::Slider& gauge = panels_.GoldTimeSlider;
  // During golden time the gauge stands full, whatever the counter says.
  gauge.set(game_.label().GoldenTime ? gauge.maximum() : game_.label().GoldTimeCurrent);
}

void QV_NewRoundontroller::NewRoundAction() {
  // Without this test, a press during a pause or the progress would play the opening steps of the
  // month a second time.
  if (!between_months()) return;
  // Before anything of the month has happened, so that loading the autosave plays no step twice.
  if (autosave_due(game_)) save(game_, kAutosaveSlot);
  if (game_.state.PlytaInProductionUse) PlytyInProductionAction(game_);
  if (game_.requests.PlytaTracklist.create) fade_in(panels_.plytatracklist, kFadeSeconds);
  step_from_album_release();
}

void QV_NewRoundontroller::resume_month() {
  if (phase_ == Phase::kPausedForAlbum) {
    // Goes through the album test again: if an album still waits, the month pauses again, and
    // otherwise the video gets its turn.
    step_from_album_release();
  } else if (phase_ == Phase::kPausedForVideo) {
    // Goes straight on, because another call of advance_video() would advance the video twice in
    // one month.
    step_to_progress();
  }
}

void QV_NewRoundontroller::step_from_album_release() {
  if (album_awaits_release(game_)) {
    phase_ = Phase::kPausedForAlbum;
    Panel_PlytaCompilation_ON(game_);
    // The video is advanced only when no album waits, so a pause for an album leaves that step to
    // the resumed month.
    fade_in(panels_.Panel_PlytaCompilation, kFadeSeconds);
  } else if (advance_video(game_)) {
    phase_ = Phase::kPausedForVideo;
    video_action(game_);
    fade_in(panels_.Panel_VideoCompilation, kFadeSeconds);
  } else {
    step_to_progress();
  }
}

void QV_NewRoundontroller::step_to_progress() {
  phase_ = Phase::kInProgress;
  close_old_month();
  // Divides the month: what comes before works with the old round number, what follows with the
  // new one.
  count_month(game_);
  open_new_month();
}

// These steps see the number of the month that the player has just ended.
void QV_NewRoundontroller::close_old_month() {
  pay_out_streaming();
  DepositMoney(game_);
  screens_.ticker.clear();
  MarketingDepartmentsUpdate(game_);
  // The cost is written before open_new_month() fades the panel in.
  screens_.progress.show_running_cost(pay_running_costs(game_));
  MarketingAction(game_);
  post_tutorial_notices(game_);
  Loans(game_);
  worldwide_check(game_);
  reset_old_video_views(game_);
  run_legend_auction();
  start_award_cycle(game_);
  MarketingPromoteAction(game_);
  request_popularity_hint(game_);
  game_.requests.SprzedazController.destroy = true;
  screens_.edition.count_month();
  reklama(game_);
  if (TourAction(game_)) fade_in(panels_.TourPanel, kFadeSeconds);
}

// These see the next month's number. The sales come after the tax, and so count towards the next tax year.
void QV_NewRoundontroller::open_new_month() {
  screens_.progress.open();
  // Must follow open(), which sets the bar to 1, the value from which the ticks count.
  repeat(kFirstTickSeconds, kTickSeconds, [this] { Slider_Dodaj(); });
  // Comes before the collection, so the panel shows the tax as it stood before payment.
  screens_.progress.preview_tax();
  collect_yearly_tax(game_);
  // If NewLevel() below changes the level, the particles follow only at the next month step.
  color_particles(panels_.particle, game_.label().level);
  patronage_action(game_);
  NewLevel(game_);
  if (Headquater(game_)) screens_.progress.announce_headquarters();
  request_refreshes();
  EndRoundAction(game_);
  // Still the cash noted when the previous month ended, or when the screen opened;
  // reset_month_ledger() replaces it at the end of this month.
  log(fmt::format("LAST ROUND CASH: {}", LastRoundCash));
  log(fmt::format("INCOME IN ROUND: {}", game_.month.IncomeInRound));
  sprzedaz_plyt(game_);
  videos_views(game_);
  warn_of_yearly_tax(game_);
}

void QV_NewRoundontroller::pay_out_streaming() {
  if (!game_.state.SpotifyOpen) return;
  // An empty result means that there is no payment to announce.
  if (const std::optional<Money> paid = SpotifyPayment(game_)) screens_.payout.announce(*paid);
}

// showAuction carries the announcement from month to month, from the offer until the auction is
// due. If both fall in one call, the auction wins and nothing is announced.
void QV_NewRoundontroller::run_legend_auction() {
  if (offer_legend(game_)) {
    panels_.BuyLegendsINFOpanel.show();
    game_.requests.BuyLegendsINFO.create = true;
    showAuction = true;
  }
  if (legend_auction_due(game_)) {
    panels_.BuyLegend.show();
    game_.requests.BuyLegends.create = true;
    showAuction = false;
  }
  if (showAuction) screens_.progress.announce_auction();
}

void QV_NewRoundontroller::request_refreshes() {
  game_.requests.StudioController.ManagmentRefresh = true;
  game_.requests.WytworniaInfoController.create = true;
  game_.requests.CeoManager.create = true;
}

// One tick of the progress ("dodaj": add).
void QV_NewRoundontroller::Slider_Dodaj() {
  log(fmt::format("AWARDCOUNT: {}", game_.month.awardcount));
  screens_.progress.announce_ceremony();
  engine::Slider& bar = screens_.progress.slider_procent;
  bar.add(1);
  if (bar.rounded() == kChartsResetAt) reset_charts();
  if (bar.rounded() == kChartsRebuiltAt) rebuild_charts();
  // Tested with >= so that the month would end even if the bar passed 99 without stopping on it.
  if (bar.rounded() >= kMonthEndsAt) end_month();
}

void QV_NewRoundontroller::reset_charts() {
  BoxOfficeBefore(game_);
  if (game_.state.SpotifyOpen) StreamAction(game_);
  switch_tutorial_off();
}

void QV_NewRoundontroller::rebuild_charts() {
  BoxOfficeAction(game_);
  run_collectors_auctions(game_);
  log(fmt::format("$$##1. :AUCTION SELECTED: {}", game_.auctions.Selected));
  log(fmt::format("$$##1. :AUCTION SELECTED COUNT: {}", game_.auctions.AuctionList.size()));
}

void QV_NewRoundontroller::switch_tutorial_off() {
  // The flag is tested first, so once the tutorial is off the rule is not asked again.
  if (TutorialDestroy || !tutorial_is_over(game_)) return;
  game_.state.TutorialSelected = false;
  TutorialDestroy = true;
  log("TUTORIAL USUNIETY");
}

void QV_NewRoundontroller::end_month() {
  // Otherwise the ticks would go on from the 0 that close() sets and play the charts and the month
  // end again.
  cancel_repeats();
  phase_ = Phase::kBetweenMonths;

  request_golden_time_hint(game_);
  // Comes before the captions so that they show the new count. When 1 round was left, golden time
  // ends here and the caption loses its brackets.
  count_down_golden_time();
  write_month_captions(kNarrowGap);
  game_.requests.QV_MenuController.realizacja_refresh = true;
  screens_.inbox.MessagePanel();
  screens_.progress.close();
  GoalsCreateAndReview(game_);
  if (begin_album_ceremony(game_)) open_album_ceremony();
  screens_.inbox.set_message();
  if (video_awards_due(game_)) open_video_awards();
  // Raised after both award checks, so they still see the count that the ticks have logged.
  ++game_.month.awardcount;
  if (game_.state.SpotifyOpen) CheckTopsStreamsToScore(game_);
  reset_month_ledger();
  // With news, these two wait until the inbox is closed.
  if (game_.state.Messages.empty()) {
    request_released_album_lesson(game_);
    game_.requests.QV_NewRoundontroller.CheckAchiv = true;
  }
  SetSprzedanychTextMojeAlbumy(game_);
  screens_.ticker.ScroolingTextSet();
}

void QV_NewRoundontroller::count_down_golden_time() {
  // The short circuit leaves the count alone outside golden time. A count of 2 falls to 1 and goes
  // on; 1 falls to 0 and ends it.
  if (game_.label().GoldenTime && --game_.label().GoldenTimeLeft == 0) GoldenTimeEnd();
}

void QV_NewRoundontroller::GoldenTimeEnd() {
  game_.label().GoldenTime = false;
  game_.label().GoldTimeCurrent = 0;
  panels_.show_golden_backdrop(false);
  panels_.color_active_tab(game_.state.t_view, false);
  panels_.GoldTimeSlider.set_maximum(game_.label().GoldTimeMax);
  panels_.GoldTimeSlider.set(0);
}

void QV_NewRoundontroller::AddGoldTime() {
  game_.label().rep += 10;
  game_.label().GoldTimeCurrent += 4;
  game_.label().CompanyValue += 1'000'000;
  GoldTimeSet();
}

void QV_NewRoundontroller::GoldTimeSet() {
  panels_.GoldTimeSlider.set(game_.label().GoldTimeCurrent);
  panels_.color_active_tab("Label", game_.label().GoldenTime);
}

// The gap passed in affects the top bar alone; the progress panel keeps the wide one.
void QV_NewRoundontroller::write_month_captions(std::string_view top_bar_gap) {
  screens_.progress.showTextObjtext.set(month_caption(game_, kWideGap));
  panels_.RoundText.set(month_caption(game_, top_bar_gap));
}

// Call it only after begin_album_ceremony() has returned true, since it reads the album in
// PlytaAward.
void QV_NewRoundontroller::open_album_ceremony() {
  fade_in(panels_.AwardWin, kFadeSeconds);
  log("PLYTA AWARD:         " + game_.state.PlytaAward->name);
  game_.requests.AwardsWin.create = true;
}

void QV_NewRoundontroller::open_video_awards() { fade_in(panels_.VideoAwards, kFadeSeconds); }

void QV_NewRoundontroller::reset_month_ledger() {
  // Becomes the starting cash that the next month step logs.
  LastRoundCash = game_.label().cash;
  game_.month.IncomeInRound = 0;
  game_.month.CreditTakeInRound = 0;
  log(fmt::format("LICZBA NEWSOW: {}", game_.state.Messages.size()));
}

}  // namespace label
