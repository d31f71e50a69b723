/*
 * Turns a finished album into a released one and closes the day. release_album draws the ratings,
 * the effect score and the first sales in a fixed sequence, because later steps read what earlier
 * ones store on the album. The figures it returns serve the release panel, while the lasting
 * results stay on the album, its tracks and the game state. close_release must come last, since it
 * replaces the album in state.plyta with a placeholder.
 */
#include "albums/rules/release.h"

#include <algorithm>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"
#include "progression/rules/achievements.h"

namespace label {
namespace {

constexpr Money kFirstAlbumBonus = 1'500'000;

// One row of results for a range of album quality. live_band is an index into kLiveRatings, and
// golden_points go to the label's GoldTimeCurrent.
struct QualityBand {
  int max_licznik;
  std::size_t live_band;
  int golden_points;
};

using Band = From<QualityBand>;
// Quality 60 reaches the row at 58 and takes {7, 6, 8}. Rows must stay ascending, as reached()
// keeps the last match, and no live_band may exceed 9, the last row of kLiveRatings.
constexpr std::array kQualityBands{Band{0, {2, 0, 0}},   Band{21, {4, 1, 0}},  Band{26, {4, 2, 0}},
                                   Band{31, {5, 3, 2}},  Band{41, {6, 4, 4}},  Band{51, {7, 5, 6}},
                                   Band{58, {7, 6, 8}},  Band{65, {7, 7, 10}}, Band{71, {7, 8, 12}},
                                   Band{78, {9, 8, 14}}, Band{93, {10, 9, 16}}};

// By live band and Region.
using Regions = std::array<Span, 5>;
constexpr std::array kLiveRatings{
    Regions{{{0, 9}, {0, 9}, {0, 9}, {0, 9}, {0, 14}}},
    Regions{{{5, 14}, {5, 14}, {5, 14}, {5, 14}, {5, 14}}},
    Regions{{{5, 24}, {5, 34}, {5, 14}, {5, 14}, {5, 14}}},
    Regions{{{15, 44}, {15, 34}, {15, 34}, {15, 24}, {15, 54}}},
    Regions{{{25, 44}, {25, 44}, {10, 24}, {25, 44}, {25, 44}}},
    Regions{{{35, 54}, {25, 54}, {20, 46}, {10, 44}, {10, 44}}},
    Regions{{{35, 59}, {35, 59}, {5, 62}, {15, 60}, {15, 60}}},
    Regions{{{40, 59}, {40, 63}, {22, 71}, {20, 61}, {24, 59}}},
    Regions{{{49, 79}, {49, 79}, {20, 79}, {38, 79}, {39, 79}}},
    Regions{{{55, 79}, {58, 79}, {20, 79}, {45, 79}, {45, 79}}},
};

// An effect score from `score` up is cut back unless the studio has at least `stars` in the genre.
struct StudioLimit {
  int score;
  int stars;
};
constexpr std::array kStudioLimits{StudioLimit{71, 7}, StudioLimit{76, 8}, StudioLimit{81, 9}, StudioLimit{91, 10}};

// By acoustics level, from 1.
struct StudioTask {
  int Plyta::*part;
  int least;
};
// The row number also gives the task's place in Zadania, so inserting a row shifts every task
// after it.
constexpr std::array kStudioTasks{StudioTask{&Plyta::RecordQuality, 15}, StudioTask{&Plyta::RecordQuality, 20},
                                  StudioTask{&Plyta::VideoQuality, 30},  StudioTask{&Plyta::RecordQuality, 30},
                                  StudioTask{&Plyta::RecordQuality, 40}, StudioTask{&Plyta::RecordQuality, 50},
                                  StudioTask{&Plyta::LiveQuality, 50},   StudioTask{&Plyta::VideoQuality, 60},
                                  StudioTask{&Plyta::RecordQuality, 70}};
constexpr int kFirstStudioTask = 10;  // its position in Zadania

// Exactly one released album counts, so the album must already be in the list when this is asked;
// an empty list gives false.
bool is_first_album(const LabelGame& game) { return game.state.PLYTY_MOJE_WYDANE.size() == 1; }

// Each rating is a draw for the region plus the label's star there, plus 5 for each of performer
// and producer who specialises in live work. The ratings array must follow the region order of
// label.world and kLiveRatings.
void set_live(LabelGame& game, Plyta& album, std::size_t band) {
  const int on_stage = (album.wykonawca->spec == kSpecLive ? 5 : 0) + (album.producent->spec == kSpecLive ? 5 : 0);
  const std::array ratings{&album.t1, &album.t2, &album.t3, &album.temp1, &album.temp2};
  for (std::size_t region = 0; region < ratings.size(); ++region) {
    *ratings.at(region) =
        kLiveRatings.at(band).at(region).draw(game.random()) + game.label().world.at(region).star + on_stage;
  }
}

ReleaseFigures PoliczWszystko(LabelGame& game, Plyta& album) {
  ReleaseFigures figures;
  // Quality 90 draws from 65 to 114, and the clamp brings anything above 100 back to 100.
  for (int* showing : {&figures.wykonawca_max, &figures.producent_max}) {
    *showing = std::clamp(album.quality + game.random().between(-25, 24), 0, 100);
  }
  const QualityBand band = reached(kQualityBands, album.quality);
  figures.max_licznik = band.max_licznik;
  set_live(game, album, band.live_band);
  // A label of level 1 or 2 gets 3 extra points: quality 60 earns 8 + 3 = 11.
  game.label().GoldTimeCurrent += band.golden_points + (game.label().level <= 2 ? 3 : 0);
  return figures;
}

int effect_score(LabelGame& game, const Plyta& album) {
  engine::Random& random = game.random();
  // Integer division drops the half: CA 6 and 5 give 5 stars, so the draw below starts at 20 and
  // runs towards 25.
  const int stars = (album.wykonawca->CA + album.producent->CA) / 2;
  const int studio = genre_quality(game, album);
  int score = random.below(4 * stars, 5 * stars) + (album.wykonawca->record + album.producent->record) / 10 +
              2 * studio + game.label().RecordPlusCount() + game.state.ceo.managment / 4;
  if (score < 80) score += 2 * album.wykonawca->CA;
  if (game.label().GoldenTime) score += random.between(7, 16);
  // A score of 85 becomes 90, but 86 would reach 91 and is redrawn between 88 and 98. A score
  // already above 98 is therefore pulled down.
  if (album.ExectiveDirectorSkill == kBetterQuality) score = score + 5 >= 91 ? random.between(88, 98) : score + 5;
  // Cuts can add up, since each limit tests the score left by the one before. With 6 studio stars,
  // 92 falls to 76 to 84 at the first limit, then to 60 to 76 at the second, and misses the last
  // two.
  for (const StudioLimit& limit : kStudioLimits) {
    if (studio < limit.stars && score >= limit.score) score -= random.between(8, 16);
  }
  return random.below(score - 10, score);
}

int part_quality(const Plyta& album, int Artist::*skill, engine::Random& random) {
  // Skills of 60 and 80 with quality 50 give (70 + 50) / 2 = 60, so the draw runs from 50 towards
  // 70.
  const int middle = (((*album.wykonawca).*skill + (*album.producent).*skill) / 2 + album.quality) / 2;
  const int quality = random.below(middle - 10, middle + 10);
  // Anything over 100 becomes 99, while exactly 100 is kept.
  return quality > 100 ? 99 : std::max(quality, 0);
}

void RecordStudioCheck(LabelGame& game, const Plyta& album) {
  const int task = game.state.studio_1->acustic - 1;
  // Acoustics level 0 and levels above 9 have no task.
  if (task < 0 || task >= std::ssize(kStudioTasks)) return;
  const auto [part, least] = kStudioTasks.at(static_cast<std::size_t>(task));
  if (album.*part >= least) ++game.state.Zadania.nth(kFirstStudioTask + task).current;
}

void SetStreams(LabelGame& game, const Plyta& album) {
  // -1 stands for no payment date yet, so the first album to stream sets it ten turns ahead and
  // later ones leave it alone.
  if (game.state.spotify.PaymentDate == -1) game.state.spotify.PaymentDate = game.state.tura + 10;
  for (const TrackPtr& track : album.tracklist) {
    // With more than three singles on the album, none of them counts as one here.
    const bool single =
        album.singles.size() <= 3 && std::ranges::find(album.singles, track, &Video::track) != album.singles.end();
    track->Streams = track->LastStreams = track->CurrentYearStreams2 = 0;
    // A single of quality 40 with a guest gets 80 + 12 plus the draw of 3 to 9, so 95 to 101.
    track->StreamPotential = track->quality * (single ? 2 : 1) + game.random().between(3, 9) + (track->guest ? 12 : 0);
    track->StreamTime = 50;
    game.state.StreamList.push_back(track);
  }
}

// Returns the effect score.
int CountQuality(LabelGame& game, Plyta& album) {
  const int score = effect_score(game, album);
  album.RecordQuality = part_quality(album, &Artist::record, game.random());
  album.VideoQuality = part_quality(album, &Artist::video, game.random());
  album.LiveQuality = part_quality(album, &Artist::live, game.random());
  // Needs the three part qualities drawn above, as the task compares one of them with its
  // threshold.
  RecordStudioCheck(game, album);
  if (game.state.SpotifyOpen) SetStreams(game, album);
  return score;
}

void set_first_sales(LabelGame& game, Plyta& album) {
  // Pre-orders raise the sales potential before the sixth is taken: a potential of 60,000 opens
  // with 10,000. The boosts come afterwards, add to both figures and can all apply to one album.
  album.Do_sprzedania += album.PreorderSold;
  album.sprzedanych_poprzednio = album.Do_sprzedania / 6;
  const auto boost = [&](Span first_month, Span potential) {
    album.sprzedanych_poprzednio += first_month.draw(game.random());
    album.Do_sprzedania += potential.draw(game.random());
  };
  if (album.popularity >= 90) boost({2'000, 4'999}, {1'000, 2'999});
  if (album.OnPromote) boost({2'000, 4'999}, {1'000, 2'999});
  if (game.label().GoldenTime) boost({5'000, 11'999}, {5'000, 11'999});
}

void add_to_platform(LabelGame& game, const Plyta& album) {
  game.AlbumsIDStreams.push_back(album.id);
  // Keeps the highest id first after each addition.
  std::ranges::sort(game.AlbumsIDStreams, std::greater{});
}

}  // namespace

bool unlocks_videos_and_tours(const LabelGame& game) {
  return game.state.decade != kBaseCampaign && is_first_album(game);
}

void Panel_PlytaCompilation_ON(LabelGame& game) {
  if (unlocks_videos_and_tours(game)) {
    game.post("Music Videos and Concert Tours available!", "Promote a new album using concerts and videos!");
  }
  game.requests.PlytaFinishCompilation = {.create = true, .id = game.release.p->id};
  ++game.state.lastyear.albums_released;
}

ReleaseFigures release_album(LabelGame& game, Plyta& album) {
  ReleaseFigures figures = PoliczWszystko(game, album);
  album.release_date = game.state.tura;
  figures.max_rating = CountQuality(game, album);
  set_first_sales(game, album);
  // First sales of 10,000 and 30,000 pre-orders show as 40,000. The sum is returned and not stored
  // on the album.
  figures.SoldMax = album.sprzedanych_poprzednio + album.PreorderSold;
  return figures;
}

void end_reveal(LabelGame& game, const Plyta& album) {
  // Drops the surcharge that promotions built up, so the next album starts from the plain price.
  game.state.preorderpromote = 1;
  // An album counts a video from the first day of shooting, so none may be out yet.
  const std::vector<VideoPtr>& videos = game.label().Video;
  // A lone video must have 28 stars to earn the message, whereas two or more earn it whatever
  // their rating.
  if (album.video == 1 && !videos.empty() && videos.front()->star >= 28) {
    game.post("Great album promotion!",
              "The released single significantly supported the promotions of the new album. Sales should increase. "
              "Good choice!");
  }
  if (album.video >= 2) {
    game.post("Great album promotion!",
              "The released singles have significantly supported the promotions of the new album. Sales should "
              "increase. Good decision!");
  }
}

void close_release(LabelGame& game, const std::function<void()>& NewRoundAction) {
  PlytaToScore(game);
  CheckAlbumsForAchivment(game);
  // Must run before the placeholder takes over state.plyta, or the wrong id would be listed.
  if (game.state.SpotifyOpen) add_to_platform(game, *game.state.plyta);
  game.state.plyta = placeholder_album();
  game.release.Plyty.clear();
  NewRoundAction();
  // Tested after NewRoundAction, so the bonus reaches the cash once the new round's own bookings
  // are done.
  if (game.state.decade == kBaseCampaign && is_first_album(game)) {
    ShowAchivmentUnlock(game, 0);
    game.label().cash += kFirstAlbumBonus;
  }
}

}  // namespace label
