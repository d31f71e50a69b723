/*
 * Turns a video's potential, allviews, into monthly views and income. The first month and the
 * later ones share the same path: draw base views, draw an income from the potential, multiply the
 * views, then add the results to the video and to the channel's cash, views and subscribers. Each
 * video's toend counts its remaining months down. The closing of the video awards is separate and
 * works on the month's list of nominees.
 */
#include "artists/rules/video_views.h"

#include <algorithm>
#include <array>

namespace label {
namespace {

// Income is drawn between the potential divided by `poor` and by `rich`.
struct IncomeBand {
  Count below;
  int poor;
  int rich;
};
// The last limit is one above kMostViews, to which with_income caps the potential, so the search
// there always finds a row.
constexpr std::array kIncomeBands{IncomeBand{5'000'000, 8, 5}, IncomeBand{50'000'000, 14, 7},
                                  IncomeBand{500'000'000, 22, 9}, IncomeBand{kMostViews + 1, 25, 20}};

struct RatingBonus {
  int from;
  Count views;
};
// Every row reached counts, so a rating of 80 adds 6,000,000 views and one of 90 adds 21,000,000.
constexpr std::array kRatingBonuses{RatingBonus{66, 2'500'000}, RatingBonus{76, 3'500'000}, RatingBonus{86, 5'500'000},
                                    RatingBonus{90, 9'500'000}};

struct StrongMonth {
  Money income_below;
  Count views_above;
  Money low;
  Money high;
};
// Rows are tested one by one and add up: 45 million views while less than 19 million is paid earns
// all four, 7 to 13 million together.
constexpr std::array kStrongMonths{StrongMonth{19'000'000, 20'000'000, 1'000'000, 2'000'000},
                                   StrongMonth{29'000'000, 10'000'000, 1'000'000, 2'000'000},
                                   StrongMonth{29'000'000, 30'000'000, 2'000'000, 4'000'000},
                                   StrongMonth{29'000'000, 40'000'000, 3'000'000, 5'000'000}};

struct Base {
  Count views;
  Money income;
};

Count draw_base_views(engine::Random& random, const Video& video) {
  return random.below(video.allviews / 40, video.allviews / 8);
}

// A video that nobody watches still gets a trickle.
Base with_income(engine::Random& random, const Video& video, Count views) {
  // Income follows the potential, not the month's views: 8,000,000 draws between 571,428 and
  // 1,142,857. The views matter only when they are under 1,000.
  const Count potential = std::min(video.allviews, kMostViews);
  const IncomeBand& band =
      *std::ranges::find_if(kIncomeBands, [&](const IncomeBand& each) { return potential < each.below; });
  const Money income = random.below(potential / band.poor, potential / band.rich);
  if (views > 999) return {views, income};
  return {random.below(0, 1'000), random.below(0, 300)};  // a braced list is evaluated in order
}

// The larger the channel, the fewer it gains: an income of 600,000 brings 60,000, 30,000 or 10,000
// subscribers.
void gain_subscribers(QV_GameManager& state, Money income) {
  state.yt_subs += income / (state.yt_subs < 1'000'000 ? 10 : state.yt_subs < 2'000'000 ? 20 : 60);
}

// Only the video's total is capped; its last month and the channel's total take the views in full.
void add_views(QV_GameManager& state, Video& video, Count views) {
  video.views = std::min(video.views + views, kMostViews);
  video.LastRoundViews = views;
  state.yt_views += views;
}

// The cuts pile up with what the video has already earned. Past 2,240,000, an income of 1,920,000
// shrinks to 320,000, 240,000, 180,000 and then 90,000, before the draw adds one to two times that
// again.
Money month_income(LabelGame& game, const Video& video, Money income) {
  engine::Random& random = game.random();
  if (video.cash > 240'000) income /= 6;
  if (video.cash > 800'000) income -= income / 4;
  if (video.cash > 1'800'000) income -= income / 4;
  if (video.cash > 2'240'000) income -= income / 2;
  income += random.below(income, 2 * income);
  if (game.label().level == 3) income += random.below(income, 2 * income) / 4;
  if (game.label().GoldenTime) income += random.below(income / 2, income) / 5;
  return income;
}

// Growth slows as the total rises: base views of 1,600,000 give 14,400,000 up to 1.5 billion,
// 3,600,000 above it and 450,000 above 1.8 billion. Past 2.1 billion only a trickle is left.
Count month_views(LabelGame& game, const Video& video, Count base) {
  if (video.views > 2'100'000'000) return game.random().below(1'000, 10'000);
  Count views = video.views <= 1'500'000'000 ? 9 * base : 9 * base / 4;
  if (video.views > 1'800'000'000) views /= 8;
  return game.label().GoldenTime ? views + views / 2 : views;
}

// `paid` is what the channel has got for its videos so far this month.
void play_month(LabelGame& game, Video& video, Money& paid) {
  QV_GameManager& state = game.state;
  Count views = draw_base_views(game.random(), video);
  if (video.star <= 69 && video.views > 800'000'000) views /= 2;
  const Base base = with_income(game.random(), video, views);

  const Money income = month_income(game, video, base.income);
  // The video is credited with its full income, but the channel gets an eighth once 19 million is
  // paid this month, or a twentieth when it holds 300 million. Videos earlier in the list
  // therefore use up the full rate first.
  const Money share = state.yt_cash >= 300'000'000 ? income / 20 : paid > 19'000'000 ? income / 8 : income;
  video.cash += income;
  state.yt_cash += share;
  paid += share;

  // Must precede the bonuses, which test the LastRoundViews set here.
  add_views(state, video, month_views(game, video, base.views));
  for (const StrongMonth& bonus : kStrongMonths) {
    if (paid < bonus.income_below && video.LastRoundViews > bonus.views_above)
      state.yt_cash += game.random().below(bonus.low, bonus.high);
  }
  gain_subscribers(state, income);
}

}  // namespace

// Uses up one month of toend, and does nothing when none is left.
void first_month_views(LabelGame& game, Video& video) {
  if (video.toend <= 0) return;
  --video.toend;
  engine::Random& random = game.random();
  Count views = draw_base_views(random, video);
  for (const RatingBonus& bonus : kRatingBonuses) views += video.star >= bonus.from ? bonus.views : 0;
  if (video.star <= 59 && views > 10'000'000) views /= 2;
  // Both halvings can apply: a rating of 50 takes 50 million down to 12.5 million.
  if (video.star <= 79 && views > 20'000'000) views /= 2;
  const Base base = with_income(random, video, views);

  Money income = base.income + random.below(base.income, 2 * base.income);
  if (game.label().level == 3) income += random.below(income, 3 * income) / 4;
  add_views(game.state, video, 9 * base.views > 50'000'000 ? random.below(40'000'000, 57'000'000) : 9 * base.views);
  video.cash += income;
  game.state.yt_cash += income;
  gain_subscribers(game.state, income);
}

void videos_views(LabelGame& game) {
  Money paid = 0;
  for (const VideoPtr& video : game.label().Video) {
    // Tests the value before the decrease and counts down even when nothing is played: a video at
    // 29 is skipped this month and starts the next at 28.
    const int months_left = video->toend--;
    if (months_left >= 1 && months_left <= 28) play_month(game, *video, paid);
  }
}

VideoAward close_video_awards(LabelGame& game) {
  const MarketList nominees = std::exchange(game.month.VideoAwardsList, {});
  // An empty list also ends here, so front() below has an element. The first nominee is the
  // winner.
  if (std::ranges::none_of(nominees, &PlytaSprzedaz::MyCD)) return VideoAward::kNone;
  const bool won = nominees.front().MyCD;
  game.label().GoldTimeCurrent += won ? 25 : 15;
  game.label().ScoreVideos += won ? 50 : 25;
  return won ? VideoAward::kWon : VideoAward::kNominated;
}

}  // namespace label
