/*
 * Draws the tracks of an album and spreads a limited number of guest appearances over them. Each
 * track begins as a Take with length, quality and type; guests are chosen next, since they can
 * raise the quality, and the name is put together last. The guest pool and the number of
 * appearances are fixed once, before the first track.
 */
#include "albums/rules/tracklist.h"

#include <fmt/core.h>

#include <algorithm>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"

namespace label {
namespace {

using Guests = std::vector<std::string>;
using Draw = From<Span>;

// By guest rating.
constexpr std::array kAppearances{Draw{1, {1, 1}}, Draw{5, {2, 3}}, Draw{7, {2, 4}}, Draw{8, {3, 5}}, Draw{9, {4, 6}}};

// A track before it has a name.
struct Take {
  std::string length;
  bool invites_guest = false;
  int quality = 0;
  int type = 0;
};

std::string title(LabelGame& game) { return game.texts().line("titles", game.random().between(20, 4'899)); }

Guests guest_pool(const LabelGame& game, const Plyta& album) {
  Guests pool;
  for (const ArtistPtr& artist : game.state.ARTIST.values()) {
    // A rating of 7 admits artists with CA from 5 to 7.
    const bool fits_fee = artist->CA >= album.GuestRating - 2 && artist->CA <= album.GuestRating;
    if (fits_fee && !artist->producent && artist->id != album.wykonawca->id) pool.push_back(artist->name);
  }
  return pool;
}

Take draw_take(const Plyta& album, engine::Random& random) {
  const int minutes = random.between(1, 4);
  const int seconds = random.between(10, 58);
  const int chance = random.between(0, 9);
  const int video = album.producent->video + album.wykonawca->video;
  // A combined video skill of 100 gives a ceiling of 5 plus the draw, and quality stays below that
  // ceiling. From 160 on the draw no longer adds anything.
  const int ceiling = video / 20 + (video <= 159 ? random.between(0, 2) : 0);
  const int quality = std::min(random.below(0, ceiling), 10);
  return {fmt::format(" ({}:{})", minutes, seconds), chance >= 6, quality, random.between(0, 4)};
}

std::string draw_guests(const Guests& pool, bool may_be_two, engine::Random& random) {
  const int last = static_cast<int>(pool.size()) - 2;
  const int first = random.between(0, last);
  const auto guest = pool.begin() + first;
  // A pair consists of neighbours in the pool, so the two are always different entries.
  const bool two = may_be_two && random.between(0, 69) < 20 && first < last;
  return " feat. " + (two ? guest[0] + "," + guest[1] : guest[0]);
}

void add_track(LabelGame& game, Plyta& album, int number, const Take& take, const std::string& guests) {
  const std::string name = title(game) + guests + take.length;
  album.tracklist.push_back(std::make_shared<Track>(number, name, take.quality, take.type, album.wykonawca->name));
  album.tracklist.back()->guest = !guests.empty();
}

}  // namespace

void traklistt(LabelGame& game, Plyta& album) {
  engine::Random& random = game.random();
  const int tracks = random.between(5, 16);
  // Raised before the pool and the appearances are worked out, since both read the rating. The
  // test keeps the bonus from lifting it above 10.
  if (album.GuestRating <= 9 && album.ExectiveDirectorSkill == kGuestBonus) ++album.GuestRating;
  const Guests pool = guest_pool(game, album);
  // An empty pool means no appearances, so draw_guests is never called without candidates.
  int appearances = pool.empty() ? 0 : reached(kAppearances, album.GuestRating).draw(random);

  Take take;
  for (int number = 0; number < tracks; ++number) {
    take = draw_take(album, random);
    std::string guests;
    if (appearances > 0 && take.invites_guest) {
      // A guest improves only tracks of quality 7 or less, so the result stays at 9 or below.
      if (take.quality <= 7) take.quality += random.between(1, 2);
      guests = draw_guests(pool, true, random);
      --appearances;
    }
    add_track(game, album, number, take, guests);
  }
  // Appearances left over, however many, become one extra track with a single guest. It reuses the
  // last take, which is why take is declared outside the loop.
  if (appearances > 0) add_track(game, album, tracks - 1, take, draw_guests(pool, false, random));
}

}  // namespace label
