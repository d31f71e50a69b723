/*
 * Sells the streaming platform to the player, then shows its figures, budget and charts. open()
 * offers the purchase until SpotifyOpen is set; from then on it calls set() to rewrite the figures
 * and return to the first tab. The chart depends on the tab in HeaderSelect and the period in
 * `select`: show_period() picks the list for that pair and SetBoxOffice() draws it. Tab changes
 * therefore call mark_tab() first, and the album tab also needs show_album() to fill album_.
 */
#include "albums/screens/streaming_platform.h"

#include <fmt/core.h>

#include <utility>

#include "albums/rules/charts.h"

namespace label {
namespace {

constexpr const char* kNoMoney = " You do not have enough money.";
constexpr engine::Color kNewTrack{170, 255, 167};

}  // namespace

SpotifyController::SpotifyController(LabelGame& game) : FadingController("StreamingPlatform"), game_(game) {
  bind("BuySpotify", &SpotifyController::BuySpotify);
  bind("ExitSpotifyBuy", &SpotifyController::ExitSpotifyBuy);
  bind("Exit", &SpotifyController::Exit);
  bind("ImproveLevel", &SpotifyController::ImproveLevel);
  bind("SelectButton1", &SpotifyController::SelectButton1);
  bind("SelectButton2", &SpotifyController::SelectButton2);
  bind("SelectButton3", &SpotifyController::SelectButton3);
  bind("ChangeSelect", &SpotifyController::ChangeSelect);
  bind("NextAlbum", &SpotifyController::NextAlbum);
  bind("BackAlbum", &SpotifyController::BackAlbum);
  SliderBudget.on_change = [this] { SliderChange(); };
}

void SpotifyController::open() {
  if (game_.state.SpotifyOpen) {
    set();
    fade_in(platform, 0.5);
  } else {
    price.set("$" + amount(kPlatformPrice));
    Panel_OpenSpotify.show();
  }
}

// The first test keeps a repeated click from paying twice. After the purchase, open() reads
// SpotifyOpen again, so the platform fades in only if buy_platform() has set it.
void SpotifyController::BuySpotify() {
  if (game_.state.SpotifyOpen) return;
  if (!buy_platform(game_)) {
    game_.show_message(kNoMoney);
    return;
  }
  Panel_OpenSpotify.hide();
  show_for(ParticleConffeti, 5.5);
  open();
}

void SpotifyController::ImproveLevel() {
  // Tested before improve_platform(), so that at the top level the player reads "Max Level!" and
  // not the message about money.
  if (game_.state.spotify.Level >= kTopPlatformLevel) {
    game_.show_message("Max Level!");
  } else if (improve_platform(game_)) {
    set();
  } else {
    game_.show_message(kNoMoney);
  }
}

void SpotifyController::set() {
  write_figures();
  SetBudget();
  mark_tab(kOwnTracks);
  // Must precede show_period(), because SetBoxOffice() reads BoxOffice.shown() to decide on the
  // message. A PaymentDate of -1 means no date, and hides the chart.
  BoxOffice.set_shown(game_.state.spotify.PaymentDate != -1);
  show_period(Period::kLastRound);
}

void SpotifyController::write_figures() {
  const Spotify& account = game_.state.spotify;
  streams.set(game_.numbers.money_conversionFloat(account.streams));
  LastRoundStream.set(account.LastRoundStream2 == 0 ? "" : "+" + stream_count(account.LastRoundStream2));
  Listeners.set(game_.numbers.money_conversionFloat(account.listeners));
  LastRoundListeners.set(account.LastRoundListeners == 0 ? "" : amount(account.LastRoundListeners));
  followers.set(amount(account.followers));
  LastRoundFollowers.set(account.LastRoundFollowers == 0 ? "" : "+" + amount(account.LastRoundFollowers));
  Level.set(amount(account.Level));
  earnings.set("$" + amount(account.Earnings));
  PaymentDate.set(account.PaymentDate == -1 ? "N/A" : "ROUND: " + amount(account.PaymentDate));
  ImproveText.set("IMPROVE: ($" + amount(improvement_price(account)) + ")");
}

// Moving the range clamps the slider, which rewrites the budget. A new level lifts it to the new minimum.
void SpotifyController::SetBudget() {
  const Spotify& account = game_.state.spotify;
  // `account` is a live reference, so the budget is copied before set_range() can overwrite it.
  // With a saved budget of 500, a slider at 0 and a new range of 100 to 1000, clamping would store
  // 100; the copy brings back 500.
  const Money BudgetCopy = account.Budget;
  SliderBudget.set_range(static_cast<double>(lowest_budget(account)), static_cast<double>(highest_budget(account)));
  SliderBudget.set(static_cast<double>(BudgetCopy));
  SliderChange();
}

void SpotifyController::SliderChange() {
  // Writes straight to the game state, so moving the slider changes the budget at once, without a
  // confirming step.
  game_.state.spotify.Budget = SliderBudget.rounded();
  budget.set("$" + amount(game_.state.spotify.Budget) + " /ROUND");
}

void SpotifyController::mark_tab(Tab tab) {
  HeaderSelect = tab;
  choose_tab(tabs, tab, engine::kRed, engine::kBlack);
}

void SpotifyController::SelectButton1() {
  mark_tab(kOwnTracks);
  show_period(select);
}

void SpotifyController::SelectButton2() {
  // Leaves the current tab marked when there is nothing to show, and ensures that show_album(0)
  // below has an entry.
  if (game_.AlbumsIDStreams.empty()) {
    game_.show_message(
        "No albums available on streaming services. Publish the album, it will be automatically uploaded to streaming "
        "services");
    return;
  }
  mark_tab(kAlbumTracks);
  show_album(0);
  // The && keeps exchange() from running outside the base campaign, so the flag is set there
  // alone. The first visit sees false and requests the message; later visits see true and do not.
  if (game_.state.decade == kBaseCampaign && !std::exchange(game_.state.StreamMeessageComplete, true)) {
    game_.requests.TutoManager.StreamMessage = true;
  }
}

void SpotifyController::SelectButton3() {
  mark_tab(kMarketCharts);
  // An all-time choice carried over from another tab falls back to the last round, while the
  // current year is kept.
  show_period(select == Period::kCurrentYear ? select : Period::kLastRound);
  const StreamTops tops = CheckTops(game_.state);
  TopLastRoundText.set(fmt::format("LAST\nROUND: {}", tops.LastRoundTop));
  CurrentTopText.set((year_is_over() ? "LAST\nYEAR: " : "CURRENT\nYEAR: ") + std::to_string(tops.CurrentYearRoundTop));
  ScoreCountText.set(fmt::format("SCORE: + {}", tops.score));
  if (game_.state.decade == kBaseCampaign && !game_.state.StreamMeessageCompleteTop) {
    game_.requests.TutoManager.TopStreamsMessage = true;
  }
}

// An index outside the list is ignored, so stepping past either end changes nothing. With three
// albums, index 2 turns the next button off (2 + 1 < 3 is false), and a call with 3 returns early.
void SpotifyController::show_album(int index) {
  const std::vector<int>& ids = game_.AlbumsIDStreams;
  if (index < 0 || index >= std::ssize(ids)) return;
  currentalbum = index;
  BackAlbumButton.set_interactable(index > 0);
  NextAlbumButton.set_interactable(index + 1 < std::ssize(ids));

  const Plyta& album = *game_.state.PLYTY_MOJE_WYDANE.at(ids.at(index));
  // Filled before show_period() below, since the album tab's charts point into album_.
  album_ = album_streams(game_, album);
  cover.draw(album, game_.label());
  star.set("star/", album.quality / 10);
  release_date.set(fmt::format("Release date: Round {}", album.release_date));
  TracksStreamsText.set(fmt::format("TRACKS: {}     STREAMS: {}", album.tracklist.size(), stream_count(album_.total)));
  show_period(select);
}

// The market keeps no all-time chart.
void SpotifyController::ChangeSelect() {
  if (select == Period::kLastRound) {
    show_period(Period::kCurrentYear);
  } else if (select == Period::kCurrentYear && HeaderSelect != kMarketCharts) {
    show_period(Period::kAllTheTime);
  } else {
    show_period(Period::kLastRound);
  }
}

void SpotifyController::show_period(Period period) {
  select = period;
  if (period == Period::kLastRound) SetLastRound();
  if (period == Period::kCurrentYear) SetCurrentYear();
  if (period == Period::kAllTheTime) SetAllTheTime();
}

void SpotifyController::SetLastRound() {
  const QV_GameManager& state = game_.state;
  // Indexed by HeaderSelect, so the entries follow the order of Tab: own tracks, album tracks,
  // market.
  const std::array<const TopList*, 3> by_tab{&state.LastRoundMyStreams, &album_.ShowListMyAlbumsLastRound,
                                             &state.LastRoundStreamsSold};
  SetBoxOffice("LAST ROUND", *by_tab.at(HeaderSelect));
}

void SpotifyController::SetCurrentYear() {
  const QV_GameManager& state = game_.state;
  const std::array<const TopList*, 3> by_tab{&state.CurrentYearMyStreams, &album_.ShowListMyAlbumsYear,
                                             &state.CurrentYearStreamsSold};
  SetBoxOffice(year_is_over() ? "LAST YEAR" : "THIS YEAR", *by_tab.at(HeaderSelect));
}

void SpotifyController::SetAllTheTime() {
  // The market tab does not get here, as SelectButton3() and ChangeSelect() both avoid this period
  // for it. It would otherwise be given the album's list.
  SetBoxOffice("ALL THE TIME", HeaderSelect == kOwnTracks ? game_.state.AllStreams : album_.ShowListMyAlbumsAllStreams);
}

void SpotifyController::SetBoxOffice(std::string_view header, const TopList& ShowList) {
  HeadText.set(header);
  draw_chart(rows, ShowList);
  // Stops at the shorter of rows and list. Both colors are written because rows are reused: a row
  // that held a new track must turn white again.
  for (int index = 0; index < rows.size() && index < std::ssize(ShowList); ++index) {
    ChartRow& row = rows[index];
    for (engine::Text* text : {&row.Number, &row.Title, &row.Sold}) {
      text->set_color(ShowList.at(index).New ? kNewTrack : engine::kWhite);
    }
  }
  scrool.set(1);
  SpotifyMessage.set_shown(ShowList.empty() || !BoxOffice.shown());
}

// In the last month the yearly captions say "LAST YEAR", though the same lists are read.
bool SpotifyController::year_is_over() const { return game_.month.oplata == kLastMonthOfYear; }

std::string SpotifyController::amount(Count value) const {
  return game_.numbers.money_conversion(value, common::kShortCAbove10k);
}

std::string SpotifyController::stream_count(std::uint64_t value) const {
  return game_.numbers.money_conversion(value, common::kShortDAbove10k);
}

}  // namespace label
