/*
 * Finishes an album: settles its quality, the copies to be sold, the months of sale and the track
 * ratings, and posts the news. PlytaFinishAction drives it, and its order matters. Quality is
 * first worked out from artists, studio and requirements, then used for the copies, and only
 * afterwards changed by reviews and by the penalty for too little time. Marketing strength affects
 * the copies and the label's likes, but not the quality.
 */
#include "albums/rules/completion.h"

#include <fmt/core.h>

#include <algorithm>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"
#include "albums/rules/requirements.h"

namespace label {
namespace {

using Draw = From<Span>;

// By the sum of both artists' stars.
constexpr std::array kBaseQualities{Draw{0, {2, 14}},   Draw{9, {8, 16}},   Draw{10, {12, 24}}, Draw{12, {22, 30}},
                                    Draw{14, {28, 44}}, Draw{16, {41, 53}}, Draw{18, {37, 49}}};
// By label level.
constexpr std::array kBaseSales{Draw{0, {1'000, 7'999}}, Draw{3, {5'000, 49'999}}, Draw{5, {50'000, 699'999}}};

struct Penalty {
  int divisor = 0;  // the album loses this part of its quality; 0 for none
  std::string_view reason;
};

constexpr std::string_view kRushed =
    "was significantly reduced due to insufficient time. In the future, try to give the artists more time.";
constexpr std::string_view kHurried =
    "was slightly lowered because the artists had too little time to finish the project.";

// By completion in percent.
constexpr std::array kPenalties{From<Penalty>{0, {2, kRushed}}, From<Penalty>{70, {}}, From<Penalty>{80, {6, kHurried}},
                                From<Penalty>{90, {10, kHurried}}, From<Penalty>{99, {}}};

std::string both_artists(const Plyta& album) { return album.wykonawca->name + " and " + album.producent->name; }

void MESSAGE_ARTIST_BAD_WYMAGANIA(LabelGame& game, const Plyta& album) {
  game.post("ANGER ARTISTS!", both_artists(album) +
                                  " are not satisfied with their working conditions over the last album. Next time, "
                                  "try to better adapt the studio to their requirements.");
}

void MESSAGE_ARTIST_GOOD_WYMAGANIA(LabelGame& game, const Plyta& album) {
  game.post("SATISFACTION ARTISTS!", both_artists(album) +
                                         " are satisfied with their working conditions over the last album. Studio "
                                         "has been prepared so the work on the album proceeded smoothly.");
}

void MESSAGE_CD_RELEASE(LabelGame& game, const Plyta& album) {
  game.post("Released album!", "Congratulations! Latest album:  " + album_credits(album) +
                                   " just appeared on store shelves! Wait for news on the number of units sold.");
  game.post(album.name + " : Rating", fmt::format("{}\n\nRating: \n\n{} / 100", album_credits(album), album.quality));
  game.post("Album promotion!",
            "Take care of the promotion album, keep the popularity rate above 90 to maximize sales. Remember good "
            "music videos make the sale of the album.");
}

void MESSAGE_CD_MARKETING_BAD(LabelGame& game, const Plyta& album) {
  game.post("BAD PR!", "Unfortunately! Recently released album:  " + album_credits(album) +
                           " was not too good promoted. Next time, try to invest more in marketing. Your label loses "
                           "likes...");
}

void MESSAGE_CD_MARKETING_GOOD(LabelGame& game, const Plyta& album) {
  game.post("GOOD PR!",
            "Excellently! Latest album: " + album_credits(album) + " achieved a very high marketing value.");
}

void free_artists(const Plyta& album) {
  for (const ArtistPtr& artist : {album.wykonawca, album.producent}) {
    artist->avaible_newcd = true;
    // To_End was already lowered when production started, so 0 means that this was the last album
    // of the contract.
    if (artist->To_End == 0) artist->wytwornia_id = kFree;
  }
}

// Counts the requirements that the studio met, and lets the artists say what they thought of it.
int check_wymagania(LabelGame& game, const Plyta& album) {
  // The studio booked at the start must still be set on the album. Scores of 2 to 4 post no
  // message.
  const auto score = static_cast<int>(std::ranges::count(requirements_met(album, *album.st), true));
  if (score <= 1) MESSAGE_ARTIST_BAD_WYMAGANIA(game, album);
  if (score >= 5) MESSAGE_ARTIST_GOOD_WYMAGANIA(game, album);
  return score;
}

int recorded_quality(LabelGame& game, const Plyta& album, int requirements) {
  engine::Random& random = game.random();
  // Stars of 8 and 7 sum to 15, which reaches the row from 14 and draws between 28 and 44.
  int quality = reached(kBaseQualities, album.wykonawca->CA + album.producent->CA).draw(random);
  quality += 2 * (genre_quality(game, album) + requirements) + game.label().RecordPlusCount();
  if (game.label().GoldenTime) quality += random.between(7, 16);
  // One of twelve possible values makes a flop. The draw is made at every level, but it only costs
  // quality from level 6 on.
  const bool flop = random.between(38, 49) == 49;
  if (flop && game.label().level >= 6) quality = random.below(quality / 2, quality);
  // Applies up to 79 only, so this skill alone never lifts an album above 82.
  if (album.ExectiveDirectorSkill == kBetterQuality && quality <= 79) quality += 3;
  return quality;
}

// Only a big label with a top studio and a top star keeps the highest ratings.
int reviewed_quality(LabelGame& game, const Plyta& album) {
  engine::Random& random = game.random();
  const int level = game.label().level;
  const int studio = genre_quality(game, album);
  int quality = album.quality >= 93 ? random.between(88, 98) : album.quality;
  // A studio rated 7 or less costs ten points from a quality of 81 on, one rated 8 or 9 only from
  // 91 on, and one rated 10 nothing.
  if (studio < 10 && quality >= (studio <= 7 ? 81 : 91)) quality -= 10;
  // At level 5 a quality of 90 falls to 83 and then to 76, while 80 falls to 73 and is spared the
  // second pass.
  for (int pass = 0; pass < 2; ++pass) {
    if (level <= 5 && quality >= 78) quality -= 7;
  }
  if (level <= 6) quality -= random.between(2, 6);
  if (album.wykonawca->CA <= 8 && quality >= 84) quality = random.between(64, 83);
  // The deduction for small labels can push a very weak album below zero.
  return std::max(quality, 0);
}

int TO_END_SALE(const Plyta& album, engine::Random& random) {
  // Reads Do_sprzedania, so the copies must be worked out before this is called.
  return album.Do_sprzedania > 40'000 ? random.between(14, 19) : random.between(9, 14);
}

void judge_marketing(LabelGame& game, const Plyta& album) {
  if (album.marketing <= 19) {
    MESSAGE_CD_MARKETING_BAD(game, album);
    // Integer division takes a quarter rounded down, so fewer than four likes lose nothing.
    game.label().like -= game.label().like / 4;
  }
  if (album.marketing >= 81) MESSAGE_CD_MARKETING_GOOD(game, album);
}

void rate_tracks(const Plyta& album, engine::Random& random) {
  const int quality = album.quality;
  // This is 1.6 times the album's quality, rounded: 50 gives 805 / 10 = 80. A track with a guest
  // can therefore be rated above its album, while other tracks are drawn with the album's quality
  // as upper bound.
  const int guest_ceiling = (quality * 16 + 5) / 10;
  for (const TrackPtr& track : album.tracklist) {
    track->quality = track->guest ? random.below(quality / 3, guest_ceiling) : random.below(quality / 10, quality);
  }
}

Count base_sales(const Plyta& album, Count level, engine::Random& random) {
  // The division comes first, so marketing counts in whole steps of 20: quality 60 with a strength
  // of 59 gives 60 * 2 = 120.
  const Count reach = Count{album.quality} * (album.marketing / 20);
  Count base = reached(kBaseSales, level).draw(random);
  if (level >= 5 && album.quality <= 49) {
    // Takes away at least half of the base, and a large budget can turn the rest negative. The
    // caller clamps the final total.
    base -= (base + random.between(100, 4'999) + reach * 5 + album.marketing_koszt / 30 + level * 2'500) / 2;
  }
  // Replaces the drawn base by a deduction. Below a strength of 20 the reach is 0, so the base
  // becomes 0 as well.
  if (album.marketing <= 29) base = -3 * reach;
  // From level 3 on, an album with a video gets a flat figure in place of all that was worked out
  // above, for example 20,000 at level 4.
  return level >= 3 && album.video >= 1 ? level * 5'000 : base;
}

Count budget_sales(const Plyta& album, engine::Random& random) {
  // A budget of 1,000,000 brings between 10,000 and 12,500 copies.
  const Count copies = random.between(album.marketing_koszt / 100, album.marketing_koszt / 80);
  return copies > 15'000'000 ? random.between(500'000, 899'999) : copies;
}

// Copies for each point of quality, each 20 of marketing strength and each label level.
Count quality_weight(int quality, int level) {
  // Dividing first makes quality count in whole steps: 47 gives 7 * 60 = 420, and 48 gives 480.
  if (level <= 2) return quality / 6 * 60;
  if (quality >= 88) return 520;
  return quality / 8 * (level == 3 ? 68 : 76);
}

}  // namespace

void PlytaFinishAction(LabelGame& game, Plyta& album) {
  free_artists(album);
  // The requirements are checked before the quality is computed, so the artists' message is posted
  // ahead of the release news.
  album.quality = recorded_quality(game, album, check_wymagania(game, album));
  // The shops order by what was recorded, before the reviews are in.
  album.Do_sprzedania = POLICZ_DO_SPRZEDANIA(album, game.label().level, game.random());
  album.TO_END_SALE = TO_END_SALE(album, game.random());

  album.quality = reviewed_quality(game, album);
  const Penalty penalty = reached(kPenalties, album.stan_procent);
  // At 85 percent completion the divisor is 6, so a quality of 60 drops to 50.
  if (penalty.divisor != 0) album.quality -= album.quality / penalty.divisor;
  // Comes after reviews and penalty, because the tracks are drawn around the album's final
  // quality.
  rate_tracks(album, game.random());

  MESSAGE_CD_RELEASE(game, album);
  judge_marketing(game, album);
  if (penalty.divisor != 0) {
    game.post("Unfinished album!",
              fmt::format("The quality of the album ( {}) {}", album_credits(album), penalty.reason));
  }
  game.release.Plyty.push_back(album.id);
}

Count POLICZ_DO_SPRZEDANIA(const Plyta& album, int level, engine::Random& random) {
  const Count reach = Count{album.quality} * (album.marketing / 20);
  const Count base = base_sales(album, level, random);
  const Count from_budget = budget_sales(album, random) * (level <= 2 ? 2 : 1);
  // At level 2, quality 60 and a strength of 50 give a reach of 120 and a weight of 600, so the
  // last term alone adds 120 * 2 * 600 = 144,000 copies.
  Count copies =
      random.below(0, level * 1'000) + base + from_budget + reach * level * quality_weight(album.quality, level);
  // A total above 8 million is not capped but worked out again by a much smaller formula, without
  // the level and the quality weight.
  if (copies > 8'000'000) copies = random.between(100, 1'999) + base + reach * 7 + album.marketing_koszt / 140;
  // Added after the 8 million test, so the bonus cannot trigger it. At level 4 it is worth 40,000
  // copies.
  if (album.ExectiveDirectorSkill == kSaleBonus) copies += Count{level} * 10'000;
  // The base can be negative for weakly marketed or poor albums, so the sum may fall below zero.
  return std::max(copies, Count{0});
}

}  // namespace label
