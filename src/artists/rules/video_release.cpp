/*
 * Releases the video held in state.VideoProduction in two stages. premiere_video rates it
 * provisionally, derives its view potential, counts the first month and draws the reactions. The
 * three draw functions then supply values whose sum goes into publish_video, which rolls the final
 * rating afresh, pays the channel and lets a good rating lift the album. The premiere has to come
 * first, since publishing builds on the views it counted and on the list entry it made.
 */
#include "artists/rules/video_release.h"

#include <algorithm>
#include <array>

#include "artists/rules/video_views.h"

namespace label {
namespace {

constexpr int kVideoClipsSpeciality = 2;
constexpr std::size_t kVideosKept = 15;

// Totals are drawn between the views divided by the first and by the second figure.
struct ReactionBand {
  // Exclusive, so a rating of 60 belongs to the band below 80. Rows must ascend, and the last
  // limit must exceed any rating, because the search result is used without a test for the end.
  int rating_below;
  std::array<int, 2> dislikes;
  std::array<int, 2> likes;
  std::array<bool, 2> dislike_bursts;
  std::array<bool, 2> like_bursts;
};
constexpr std::array kReactionBands{ReactionBand{20, {50, 20}, {150, 120}, {true, true}, {}},
                                    ReactionBand{40, {170, 70}, {90, 50}, {true, false}, {}},
                                    ReactionBand{60, {300, 200}, {35, 15}, {}, {true, false}},
                                    ReactionBand{80, {800, 500}, {25, 10}, {}, {true, false}},
                                    ReactionBand{90, {900, 600}, {20, 5}, {}, {false, true}},
                                    ReactionBand{1'000, {1'400, 1'000}, {15, 3}, {}, {true, true}}};

struct News {
  const char* header;
  const char* text;
};
constexpr News kPopular{"Popular music video!", " is quite popular among recipients. Album sales increased!"};
constexpr News kGreat{"Great music video!", " was great adopted by audience! Album sales increased!"};
constexpr News kBigHit{"A big hit!!!",
                       " was great adopted by audience! Album sales increased! There is a good chance that it will "
                       "become the single of the year!"};

struct Reception {
  int level;  // 5 stands for all above it too
  int rating_from;
  News news;
  std::array<int, 2> sales_per_level;
  std::array<int, 2> popularity;  // none: it goes to the top
};
// Within a level, the best first.
constexpr std::array kReceptions{
    Reception{3, 31, kGreat, {1'000, 10'000}, {12, 25}}, Reception{3, 26, kPopular, {100, 1'000}, {12, 17}},
    Reception{4, 37, kGreat, {3'000, 42'000}, {15, 45}}, Reception{4, 31, kPopular, {1'000, 5'000}, {15, 34}},
    Reception{5, 71, kBigHit, {3'000, 64'000}, {}},      Reception{5, 50, kGreat, {3'000, 64'000}, {20, 40}},
    Reception{5, 38, kPopular, {1'000, 5'000}, {15, 35}}};

Plyta& album_of(const LabelGame& game, const Video& video) { return *game.state.PLYTY_MOJE_WYDANE.at(video.plytaid); }

int type_stars(const LabelGame& game, const Video& video) {
  return game.state.VideoTypesList.at(static_cast<std::size_t>(video.track->type)).star;
}

// Quality up to 10 is multiplied as it stands, a higher one by its tens: 7 draws between 28 and
// 42, 75 between 14 and 35. The result can be negative: quality 1 draws about 5, and a label up to
// level 4 loses 8.
int roll_rating(LabelGame& game, const Video& video, int base) {
  engine::Random& random = game.random();
  const int quality = video.track->quality;
  int rating = base + (quality <= 10 ? random.below(4 * quality, 6 * quality)
                                     : random.below(2 * (quality / 10), 5 * (quality / 10)));

  const Plyta& album = album_of(game, video);
  if (game.label().level <= 4) rating -= 8;
  if (album.wykonawca->spec == kVideoClipsSpeciality) rating += 4;
  if (album.producent->spec == kVideoClipsSpeciality) rating += 2;
  rating += game.label().VideoPlusCount() + game.state.ceo.managment / 8;

  if (rating < 55) return rating;
  // Roughly one time in eleven, a rating of 55 to 69 gets a lift. The draw stands first in the
  // test, so it is made for higher ratings too; swapping the two would shift the random numbers
  // that follow.
  if (random.below(0, 100) >= 91 && rating <= 69) rating += random.below(10, 27);
  // Ratings of 91 or more are drawn again between 85 and 99, which keeps them under 100 and can
  // lower them.
  return rating >= 91 ? random.below(85, 99) : rating;
}

// Sets the provisional rating and allviews, the potential from which the monthly views and income
// are later drawn. A rating of 60 with 100,000 subscribers gives 3,600 * 2,000 + 400,000 =
// 7,600,000.
void Licz2(LabelGame& game, Video& video) {
  video.star = roll_rating(game, video, 0);
  // A negative rating would turn into a positive square, so it counts as 1.
  const Count square = video.star < 0 ? 1 : Count{video.star} * video.star;
  const Count subscribers = game.state.yt_subs;
  video.allviews = subscribers < 500'000 ? square * 2'000 + 4 * subscribers : square * 1'500 + 2 * subscribers;
  if (video.allviews > 50'000'000) video.allviews -= game.random().below(10'000'000, 15'000'000);
  // Tested after the reduction above, so only what is still over 70 million is drawn anew.
  if (video.allviews > 70'000'000) video.allviews = game.random().below(70'000'000, 80'000'000);

  video.track->StreamPotential += video.star;
  video.track->StreamTime = std::min(video.track->StreamTime + 10, 51);
}

// Runs before draw_reactions, whose ranges are fractions of the views and would shrink to nothing
// with hardly any views.
void floor_views(engine::Random& random, Video& video) {
  if (video.views <= 9'999) video.views = random.below(9'000, 25'000);
}

// A rating of 70 with 1,000,000 views draws 1,250 to 2,000 dislikes and 40,000 to 100,000 likes.
// Totals under 500 are replaced by a draw that no longer depends on the views.
Reactions draw_reactions(engine::Random& random, const Video& video) {
  const ReactionBand& band =
      *std::ranges::find_if(kReactionBands, [&](const ReactionBand& each) { return video.star < each.rating_below; });
  Reactions reactions{.like_bursts = band.like_bursts, .dislike_bursts = band.dislike_bursts};
  reactions.UnlikeMax = random.below(video.views / band.dislikes[0], video.views / band.dislikes[1]);
  reactions.LikeMax = random.below(video.views / band.likes[0], video.views / band.likes[1]);
  if (reactions.LikeMax < 500) reactions.LikeMax = random.below(200, 1'500);
  if (reactions.UnlikeMax < 500) reactions.UnlikeMax = random.below(700, 3'500);
  return reactions;
}

// Do_sprzedania is overwritten here, while good_video adds to it later, so this must come first.
// Popularity may pass 99 until publish_video caps it.
void revive_album(LabelGame& game, Plyta& album) {
  engine::Random& random = game.random();
  if (album.PreorderCount > 30) album.TO_END_SALE += 3;
  album.Do_sprzedania = random.below(300, 6'000 * game.label().level);
  album.popularity = album.popularity > 14 ? album.popularity + random.below(5, 13) : random.below(15, 55);
}

// Returns the rating before a small label's deduction, which is what the audience reacts to.
int rate_finally(LabelGame& game, Video& video, int crew_values) {
  const int stars = type_stars(game, video);
  int rating = roll_rating(game, video, 2 * stars + crew_values);
  // Types of up to 6 stars can lose points twice, those of 7 to 9 once and those of 10 not at all.
  // The rating is tested again each time, so one that has dropped below 83 is spared the second
  // loss.
  for (const int damped_up_to : {6, 9}) {
    if (stars <= damped_up_to && rating >= 83) rating -= game.random().below(3, 7);
  }
  // At level 4 a rating of 85 is stored as 71 but returned as 85, so good_video still judges the
  // higher figure.
  video.star = rating >= 81 && game.label().level <= 4 ? rating - 14 : rating;
  if (video.star <= 9) video.star = game.random().below(7, 15);
  return std::max(rating, 1);
}

// Levels above 5 use the rows of level 5, but sales grow with the real level: level 6 with a
// rating of 55 adds between 18,000 and 384,000. The first match wins, hence the order of the rows.
void good_video(LabelGame& game, const Video& video, int rating) {
  const int level = game.label().level;
  const auto* row = std::ranges::find_if(kReceptions, [&](const Reception& each) {
    return each.level == std::min(level, 5) && rating >= each.rating_from;
  });
  // Levels 1 and 2 have no rows, so there a video brings neither news nor extra sales.
  if (row == kReceptions.end()) return;

  Plyta& album = album_of(game, video);
  album.Do_sprzedania += game.random().below(row->sales_per_level[0] * level, row->sales_per_level[1] * level);
  album.popularity =
      row->popularity[0] == 0 ? 99 : album.popularity + game.random().below(row->popularity[0], row->popularity[1]);
  game.post(row->news.header, "Music Video " + video.track->Artist_name + ": " + video.track->name + row->news.text);
  game.label().GoldTimeCurrent += 2;
}

}  // namespace

// Each step needs the one before: Licz2 sets the potential, first_month_views draws from it, and
// the reactions are fractions of the views after both corrections.
Reactions premiere_video(LabelGame& game) {
  Video& video = *game.state.VideoProduction;
  Licz2(game, video);
  first_month_views(game, video);
  floor_views(game.random(), video);
  if (video.views < 20'000'000 && video.star >= 71) video.views = game.random().below(20'000'000, 55'000'000);

  const Reactions reactions = draw_reactions(game.random(), video);
  revive_album(game, album_of(game, video));
  game.label().Video.insert(game.label().Video.begin(), game.state.VideoProduction);
  return reactions;
}

// Skills of 7 and 6 draw between 3 and 6, and a 5 or more then gains a little. Reads the hired
// director, so it has to run before end_video_production clears the chair.
int draw_director_value(LabelGame& game) {
  const int skills = game.state.director.skill1 + game.state.director.skill2;
  int value = game.random().below(skills / 4, skills / 2);
  if (value >= 5 && value <= 9) value += game.random().below(1, 3);
  return std::min(value, 10);
}

int draw_production_value(LabelGame& game) {
  const int budget = game.state.VideoProduction->budgetlevel;
  return game.random().below(budget / 2, budget);
}

int draw_editing_value(LabelGame& game) { return game.random().below(2, 9); }

void publish_video(LabelGame& game, int crew_values) {
  QV_GameManager& state = game.state;
  Video& video = *state.VideoProduction;
  const int rating = rate_finally(game, video, crew_values);

  floor_views(game.random(), video);
  if (video.views < 5'000'000 && video.star >= 71) video.views += game.random().below(1'500'000, 3'500'000);
  // The two rewards add up: a rating of 81 or more brings 3,000,000.
  if (video.star >= 71) state.yt_cash += 1'000'000;
  if (video.star >= 81) state.yt_cash += 2'000'000;
  video.release_date = state.tura;
  video.LastRoundViews = video.views;

  Plyta& album = album_of(game, video);
  album.singles.push_back(state.VideoProduction);
  good_video(game, video, rating);
  // Capped after good_video, which can push the popularity past 99.
  album.popularity = std::min(album.popularity, 99);
  // The premiere put this video at the front, so the one dropped from the back is the longest
  // listed. Removing one is enough, as each release adds one.
  if (game.label().Video.size() > kVideosKept) game.label().Video.pop_back();
}

}  // namespace label
