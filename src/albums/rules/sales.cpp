/*
 * Runs a month of album sales and writes the sales captions. sprzedaz_plyt first lists the albums
 * on sale in PLYTY_TEMP, then takes each through selling, popularity, revenue and certification.
 * The steps communicate through the album itself: sprzedanych_poprzednio holds the month's copies
 * and sprzedanych the total, so both must be final before revenue and awards read them. The
 * captions are a separate pass over all released albums.
 */
#include "albums/rules/sales.h"

#include <fmt/core.h>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"

namespace label {
namespace {

// Dollars for a third of a copy, by label level; the upper end is never reached.
constexpr std::array kMargins{From<Span>{0, {17, 25}}, From<Span>{3, {11, 15}}, From<Span>{6, {8, 11}}};

// One award as data. The member pointers name the album's flag and the yearly and overall
// counters, so certify can handle all ranks with the same code.
struct Certification {
  Count copies;
  int golden_points;
  int likes;
  int score;
  std::string_view header;
  std::string_view achievement;
  bool Plyta::*awarded;
  int MonthLedger::*this_year;
  int Wytwornia::*in_all;
};

// The position in this array is also the index into CertificationEffects.show, so the two must
// keep the same order.
constexpr std::array kCertifications{
    Certification{500'000, 5, 3'000, 15, "GOLD ALBUM!",
                  " achieved gold status! It sold over 500 000 copies.\n\nGOLDEN TIME +5    ||    SCORE: + 15!",
                  &Plyta::gold_cd, &MonthLedger::gold_cd_award, &Wytwornia::gold},
    Certification{1'000'000, 8, 5'000, 30, "PLATINUM ALBUM!",
                  " achieved platinum status! It sold over 1 000 000 copies.\n\nGOLDEN TIME +8    ||    SCORE: + 30!",
                  &Plyta::platinum_cd, &MonthLedger::platinum_cd_award, &Wytwornia::platinum},
    Certification{
        2'000'000, 15, 21'000, 50, "Multi-Platinum ALBUM!",
        " achieved Multi-Platinum status! It sold over 2 000 000 copies.\n\nGOLDEN TIME +15    ||    SCORE: + 50!",
        &Plyta::diamond_cd, &MonthLedger::diamond_award, &Wytwornia::diamond}};

std::string copies_text(const LabelGame& game, Count copies) {
  return game.numbers.money_conversion(copies, common::kShortCAbove100k);
}

void MESSAGE_CD_SPRZEDAZ(LabelGame& game, const Plyta& album) {
  game.post("SALES OF NEW ALBUM",
            "Congratulations! New album: " + album_credits(album) +
                " sold in the first week in an amount of:  " + copies_text(game, album.sprzedanych_poprzednio));
}

// TO_END_SALE counts the months left. An album that reached 0 is retired here on the next run, and
// the last check then catches it in the same pass. Albums off sale get their monthly figure
// cleared and a low popularity drawn anew every month.
void list_albums_on_sale(LabelGame& game) {
  game.state.PLYTY_TEMP.clear();
  for (const auto& [id, album] : game.state.PLYTY_MOJE_WYDANE) {
    if (album->TO_END_SALE >= 1) game.state.PLYTY_TEMP.set(id, album);
    if (album->TO_END_SALE == 0) album->TO_END_SALE = kOffSale;
    if (album->TO_END_SALE == kOffSale) {
      album->sprzedanych_poprzednio = 0;
      album->popularity = game.random().between(1, 8);
    }
  }
}

void sell_first_month(LabelGame& game, Plyta& album) {
  album.first_week = false;
  // The pre-orders were credited as they came in.
  credit_copies(game, album, album.sprzedanych_poprzednio);
  // From here on the monthly figure includes the pre-orders: 12,000 sold and 3,000 pre-ordered
  // give 15,000 for both the month and the total.
  album.sprzedanych_poprzednio += album.PreorderSold;
  album.sprzedanych = album.sprzedanych_poprzednio;
  album.Do_sprzedania -= album.sprzedanych_poprzednio;
  if (game.label().level < kPreorderLevel) MESSAGE_CD_SPRZEDAZ(game, album);
}

void reward_high_popularity(LabelGame& game, Plyta& album) {
  // At level 5 this adds 39,000 copies to what the album can still sell.
  const int extra = game.label().level * 7'800;
  album.Do_sprzedania += extra;
  album.sprzedanych_poprzednio += game.random().below(extra / 2, extra);
  game.post("High popularity of the album!",
            "Congratulations! Album: " + album_heading(album) + " had great sales results in the previous round.");
}

void end_sales_early(Plyta& album, engine::Random& random) {
  album.TO_END_SALE = 0;
  album.Do_sprzedania = random.between(1'000, 1'999);
  album.popularity = random.between(15, 26);
}

// Raises both the month's copies and the stock of copies still to sell, with a separate draw for
// each.
void boost_sales(Plyta& album, Span this_month, Span potential, engine::Random& random) {
  album.sprzedanych_poprzednio += this_month.draw(random);
  album.Do_sprzedania += potential.draw(random);
}

// An album that sells little cannot stay popular.
void punish_weak_month(int& popularity, Count copies) {
  // The steps run in order on a popularity that is already reduced, so reordering them changes the
  // result. With 8,000 copies, 95 drops by 30 to 65, then by 15 to 50, and the last three no
  // longer apply. With 25,000 copies, 95 drops only to 80.
  if (copies < 20'000 && popularity >= 71) popularity -= popularity >= 86 ? 30 : 15;
  if (copies < 10'000 && popularity >= 51) popularity -= 15;
  if (copies < 30'000 && popularity >= 91) popularity -= 15;
  if (copies < 30'000 && popularity >= 81) popularity -= 15;
  if (copies < 40'000 && popularity >= 81) popularity -= 10;
}

void sell_later_month(LabelGame& game, Plyta& album) {
  engine::Random& random = game.random();
  // This comes before the share is worked out, so the raised Do_sprzedania also raises this
  // month's sales.
  if (album.popularity >= 90) reward_high_popularity(game, album);
  if (album.Do_sprzedania < 1'500) end_sales_early(album, random);
  // The test also keeps the division away from zero, which end_sales_early may just have set. With
  // 40,000 copies left over 4 months the share is 10,000, and the month sells from 10,000 to just
  // under 20,000.
  if (album.TO_END_SALE >= 1) {
    const Count share = album.Do_sprzedania / album.TO_END_SALE;
    album.sprzedanych_poprzednio = random.below(share, 2 * share);
  }
  if (game.label().GoldenTime && album.popularity >= 61) boost_sales(album, {10'000, 16'999}, {10'000, 16'999}, random);
  if (album.OnPromote) boost_sales(album, {3'000, 10'999}, {8'000, 14'999}, random);

  // Total, credit and penalty come after both boosts, so all of them use the month's final figure.
  album.sprzedanych += album.sprzedanych_poprzednio;
  credit_copies(game, album, album.sprzedanych_poprzednio);
  punish_weak_month(album.popularity, album.sprzedanych_poprzednio);
}

void decay_popularity(LabelGame& game, Plyta& album) {
  engine::Random& random = game.random();
  // Small labels, and albums already below 6, lose popularity more slowly.
  const Span loss = album.popularity < 6 || game.label().level <= 2 ? Span{2, 3} : Span{3, 9};
  album.popularity -= loss.draw(random);
  // Tested after the first loss: 97 losing 3 is still at 94 and drops again, while 95 losing 3
  // does not.
  if (album.popularity >= 94) album.popularity -= random.between(4, 10);
  // The counter is already lowered here, so 1 means one month remains. The fresh draw replaces
  // whatever the losses above left.
  if (album.TO_END_SALE == 1) album.popularity = random.between(5, 14);
}

// Sent once, and only while a video can still be made and can still help.
void warn_of_low_popularity(LabelGame& game, Plyta& album) {
  // The same campaign and level bounds as in new_video_refusal; if they drift apart, players are
  // told to make a video that is refused.
  const bool videos_unlocked = game.state.decade != kBaseCampaign || game.label().level >= 3;
  const bool video_helps = videos_unlocked && album.video < 2 && album.TO_END_SALE >= 3;
  if (album.popularitymessage2 || album.popularity > 30 || !video_helps) return;
  album.popularitymessage2 = true;
  game.post("Fall in popularity!", "Album " + album_credits(album) + " has low popularity, make a music video");
}

void book_revenue(LabelGame& game, Plyta& album) {
  // Margins are per third of a copy. At level 0, 1,000 copies make 3,000 thirds and bring in
  // 51,000 up to just under 75,000.
  const Count thirds = 3 * album.sprzedanych_poprzednio;
  const Span margin = reached(kMargins, game.label().level);
  const Money revenue = game.random().below(margin.low * thirds, margin.high * thirds);
  for (Money* account : {&game.label().cash, &game.month.income, &album.dochod, &game.state.lastyear.Income}) {
    *account += revenue;
  }
  game.state.lastyear.ToltalSales += album.sprzedanych_poprzednio;
}

void certify(LabelGame& game, Plyta& album) {
  Wytwornia& label = game.label();
  for (std::size_t rank = 0; rank < kCertifications.size(); ++rank) {
    const Certification& award = kCertifications.at(rank);
    // Skipping a rank does not end the loop, so an album that sells 2,100,000 copies in its first
    // month collects all three awards at once, with 29,000 likes and 95 score. The album's flag
    // stops a rank from being awarded twice.
    if (album.*award.awarded || album.sprzedanych < award.copies) continue;
    album.*award.awarded = true;
    // Golden time already running gains no further points; the other rewards still apply.
    if (!label.GoldenTime) label.GoldTimeCurrent += award.golden_points;
    ++(game.month.*award.this_year);
    ++(label.*award.in_all);
    label.like += award.likes;
    label.ScoreAlbums += award.score;
    game.post(std::string(award.header),
              fmt::format("Congratulations! Album {}{}", album_credits(album), award.achievement));
    game.requests.CertificationEffects.show.at(rank) = true;
  }
}

std::string sales_caption(const LabelGame& game, const Plyta& album) {
  // A release date of 0 marks an album not yet released, which shows its pre-orders if it has any.
  if (album.release_date == 0) {
    return album.PreorderSold > 0 ? "PREORDER: \n" + copies_text(game, album.PreorderSold) : "IN PRODUCTION";
  }
  std::string caption = copies_text(game, album.sprzedanych);
  if (album.sprzedanych_poprzednio <= 10) return caption;
  caption += "\nLAST ROUND: \n" + copies_text(game, album.sprzedanych_poprzednio);
  // -1 stands for no chart position, so the caption leaves the place out.
  return album.LastRoundPosition == -1 ? caption : fmt::format("{} (#{})", caption, album.LastRoundPosition);
}

}  // namespace

void sprzedaz_plyt(LabelGame& game) {
  list_albums_on_sale(game);
  for (const PlytaPtr& album : game.state.PLYTY_TEMP.values()) {
    if (album->first_week) {
      sell_first_month(game, *album);
    } else {
      sell_later_month(game, *album);
    }
    // The counter goes down before the popularity steps, because both of them test the months left
    // after this one.
    --album->TO_END_SALE;
    album->Do_sprzedania -= album->sprzedanych_poprzednio;
    decay_popularity(game, *album);
    warn_of_low_popularity(game, *album);
    book_revenue(game, *album);
    certify(game, *album);
  }
}

void SetSprzedanychTextMojeAlbumy(LabelGame& game) {
  for (const PlytaPtr& album : game.state.PLYTY_MOJE_WYDANE.values()) {
    album->SprzedanychText = sales_caption(game, *album);
  }
}

}  // namespace label
