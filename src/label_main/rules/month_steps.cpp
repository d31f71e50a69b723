/*
 * Holds the small steps of a month: notices, hints, adverts, the legend auction and the award
 * cycle. They are tied together by counters in the shared game: tura is the month's number, raised
 * by count_month, while awardcount is the place in the award cycle, which begin_album_ceremony
 * sets back to 0. Some functions returning a bool only test the state, but advance_video,
 * offer_legend and begin_album_ceremony also change it, so a repeated call in one month can alter
 * the outcome.
 */
#include "label_main/rules/month_steps.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace label {
namespace {

// Must stay in ascending order, because autosave_due looks the month up by binary search.
constexpr std::array kAutosaveMonths{10,  20,  30,  40,  50,  75,  100, 125, 150, 175,
                                     200, 250, 300, 330, 370, 400, 450, 500, 600, 700};
constexpr int kLastQuote = 709;
constexpr std::size_t kTickerRows = 10;

// The months of the award cycle. There are no awards in the first year.
constexpr int kCeremonyAnnouncedFrom = 9;
constexpr int kVideoAwardsMonth = 10;
constexpr int kCeremonyMonth = 12;

bool past_first_year(const LabelGame& game) { return game.state.tura >= 13; }

bool in_base_campaign(const LabelGame& game) { return game.state.decade == kBaseCampaign; }

int months_between_adverts(int level) {
  if (level <= 2) return 6;
  return level <= 6 ? 5 : 4;
}

}  // namespace

bool autosave_due(const LabelGame& game) { return std::ranges::binary_search(kAutosaveMonths, game.state.tura); }

bool album_awaits_release(const LabelGame& game) { return !game.release.Plyty.empty() && !game.month.block_tracklist; }

// The test itself advances the progress, and only while a video is in production. Comparing with
// exactly 4 reports the finish on the one call that moves the progress from 3 to 4.
bool advance_video(LabelGame& game) { return game.state.video_use && ++game.state.VideoProduction->progress == 4; }

void post_tutorial_notices(LabelGame& game) {
  if (!game.state.TutorialSelected) return;
  if (game.state.tura == 5) game.post("Branches", "Use the Worldwide button to develop individual branches.");
  if (game.state.tura == 7) {
    game.post("Youtube channel: How to play",
              "On our youtube channel: TunecrestExtra, we share videos from the game. If you have a problem with the "
              "game, check out the videos!");
  }
}

void reset_old_video_views(LabelGame& game) {
  if (game.label().level < 3) return;
  for (const VideoPtr& video : game.label().Video) {
    if (video->toend <= 28) video->LastRoundViews = 0;
  }
}

bool offer_legend(LabelGame& game) {
  Wytwornia& label = game.label();
  const int legends = static_cast<int>(game.state.Legends.size());
  if (label.rep > 96 || label.level < 3 || game.state.tura % 15 != 0 || legends < 2) return false;
  label.BuyAlbumID = game.random().below(0, legends);
  // An offer in month 30 sets the auction for month 38, which legend_auction_due compares with
  // tura. Offers lie 15 months apart, so an auction's month has passed before the next offer
  // overwrites it.
  label.BuyAlbumRound = game.state.tura + 8;
  return true;
}

bool legend_auction_due(const LabelGame& game) {
  return game.label().BuyAlbumRound == game.state.tura && game.label().level >= 3;
}

void start_award_cycle(LabelGame& game) {
  if (game.state.tura == 4) game.month.awardcount = 1;
}

void request_popularity_hint(LabelGame& game) {
  if (game.state.tura == 10 && in_base_campaign(game)) game.requests.TutorialManager.PopularityCreate = true;
}

void reklama(LabelGame& game) {
  Wytwornia& label = game.label();
  // The interval shrinks as the level rises, so a label with five months counted that moves from
  // level 2 to 3 is due at once.
  if (label.reklama < months_between_adverts(label.level)) return;
  // When no advert is ready the counter is still reset, so the next attempt comes a full interval
  // later.
  if (engine::Adverts& adverts = game.services().adverts; adverts.ready()) adverts.show();
  label.reklama_switch = true;
  label.reklama = 0;
}

void count_month(LabelGame& game) {
  // Advances three separate clocks: the wait between adverts, the month's number and the count
  // that decides when yearly tax is due. Steps comparing any of these give other results after
  // this call, so moving it among them shifts their timing by a month.
  ++game.label().reklama;
  ++game.state.tura;
  ++game.month.oplata;
}

const std::string& cytat_select(LabelGame& game) {
  return game.texts().line("cytaty", game.random().between(0, kLastQuote));
}

void patronage_action(LabelGame& game) {
  QV_GameManager& state = game.state;
  ++state.patronat_zbieraj;
  // A value of 0 or more in patronat blocks the draw, but the counter keeps rising meanwhile. Once
  // it has passed 27, the first call that finds patronat negative draws a new value.
  if (state.patronat_zbieraj <= 27 || state.patronat >= 0) return;
  state.patronat_zbieraj = 0;
  state.patronat = game.random().between(0, 5);
}

std::optional<int> announced_ceremony(const LabelGame& game) {
  const int cycle = game.month.awardcount;
  if (cycle < kCeremonyAnnouncedFrom || cycle == kCeremonyMonth || !past_first_year(game)) return std::nullopt;
  // In month 21 with the cycle at 9 this gives 21 + 12 - 9 = 24. The later counts 10 and 11 lead
  // to the same month, as long as both counters advance together.
  return game.state.tura + kCeremonyMonth - cycle;
}

bool tutorial_is_over(const LabelGame& game) {
  return !in_base_campaign(game) || !game.state.TutorialSelected || game.state.tura >= 31;
}

void request_golden_time_hint(LabelGame& game) {
  // There is no memory of an earlier request here: the flag is raised on every call from month 3
  // until FirstTimeGoldenTime is set.
  if (game.state.tura >= 3 && !game.label().FirstTimeGoldenTime && in_base_campaign(game)) {
    game.requests.TutorialManager.GoldenTimeCreate = true;
  }
}

bool begin_album_ceremony(LabelGame& game) {
  if (game.month.awardcount != kCeremonyMonth || !past_first_year(game)) return false;
  // Restarting the cycle here makes a second call in the same month return false.
  game.month.awardcount = 0;
  return true;
}

bool video_awards_due(const LabelGame& game) {
  return game.month.awardcount == kVideoAwardsMonth && past_first_year(game) && game.label().level >= 3 &&
         !game.month.VideoAwardsList.empty();
}

void request_released_album_lesson(LabelGame& game) {
  const PlytaPtr first = game.state.PLYTY_MOJE_WYDANE.get_nth(0);
  if (first && first->release_date >= 3 && in_base_campaign(game) && game.state.TutorialSelected) {
    game.requests.TutoManager.NewAlbumTutorial4 = true;
  }
}

void request_charts_hint(LabelGame& game) {
  if (game.state.tura > 7 && !game.label().FirstTimeBoxOffice && in_base_campaign(game)) {
    game.requests.TutorialManager.BoxOfficeCreate = true;
  }
}

std::string chart_ticker_text(const LabelGame& game) {
  const QV_GameManager& state = game.state;
  // Last round's list is used only when it has at least 11 entries; otherwise last year's stands
  // in, and the loop stops early if that has fewer than ten.
  const TopList& chart =
      state.LastRoundAlbumSold.size() > kTickerRows ? state.LastRoundAlbumSold : state.LastYearAlbumSold;
  std::string text = "BEST-SELLING ALBUMS: ";
  for (std::size_t row = 0; row < std::min(chart.size(), kTickerRows); ++row) {
    text += fmt::format("{}. {} ({}) ", row + 1, chart[row].name, chart[row].sold);
  }
  return text;
}

}  // namespace label
