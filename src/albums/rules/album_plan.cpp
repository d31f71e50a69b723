/*
 * Checks whether an album can be started, offers artists and executive producers, and turns a
 * finished plan into a running production. start_production runs the private helpers in order:
 * choices are stored, the album is registered, studio and artists are booked, and then the track
 * list and popularity follow. The plan, the table of the label's albums, state.plyta and release.p
 * all refer to the same album, so a later change shows in each of them.
 */
#include "albums/rules/album_plan.h"

#include "albums/rules/album_facts.h"
#include "albums/rules/album_forecast.h"
#include "albums/rules/requirements.h"
#include "albums/rules/tracklist.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

constexpr Money kLeastCash = 500'000;

struct Offer {
  ExecutiveSkill skill;
  Money fee;
};

constexpr std::array kRoster{Offer{kFasterProduction, 100'000}, Offer{kBetterQuality, 200'000},
                             Offer{kGuestBonus, 300'000},       Offer{kAwardChances, 1'000'000},
                             Offer{kGuestBonus, 300'000},       Offer{kBetterQuality, 200'000},
                             Offer{kBetterQuality, 200'000},    Offer{kSaleBonus, 500'000},
                             Offer{kSaleBonus, 500'000},        Offer{kSaleBonus, 500'000}};

std::string GiveMeName(LabelGame& game, engine::Random& random) {
  // Each call is an independent draw, so two directors on one roster can share a name.
  return game.texts().line("employers_names", random.between(0, 173));
}

void take_choices(LabelGame& game, const AlbumPlan& plan) {
  Plyta& album = *plan.p;
  album.marketing_koszt = plan.marketing_budget;
  album.marketing = marketing_oblicz(game, plan.marketing_budget);
  album.GuestRating = guest_rating(plan.guest_fee);
  album.ExectiveDirectorSkill = plan.exD.skill;
  album.SprzedanychText = "IN PRODUCTION";
  album.TO_END_SALE = kInProduction;
}

void register_album(LabelGame& game, const PlytaPtr& album) {
  game.state.PLYTY_MOJE_WYDANE.set(album->id, album);
  game.state.plyta = game.release.p = album;
  game.state.PlytaInProductionUse = true;
  game.requests.QV_MenuController.realizacja_refresh = true;
}

void book_studio_and_artists(LabelGame& game, Plyta& album) {
  album.st = game.state.studio_1;
  album.studio = album.st->numer;
  album.st->open = false;
  for (const ArtistPtr& artist : {album.wykonawca, album.producent}) {
    // album_candidates filters on this flag, so the artist is not offered for another album until
    // the flag is set again on completion.
    artist->avaible_newcd = false;
    // To_End must drop before fee_share runs, because the divisor there adds the 1 back. With 3 to
    // go and a price of 300, the album is charged 300 / (2 + 1) = 100.
    --artist->To_End;
    album.othercost += fee_share(*artist);
  }
}

}  // namespace

Money AlbumPlan::cost() const {
  return marketing_budget + guest_fee + exD.cost + kProductionFee + (automatic_equipment ? kAutomaticEquipmentFee : 0);
}

std::optional<std::string_view> new_album_refusal(const LabelGame& game) {
  // The gates are tested in this order and only the first failure is reported. Cash of exactly
  // 500,000 passes.
  if (game.label().cash < kLeastCash) return "You must have at least $ 500k";
  if (album_candidates(game, false).empty() || album_candidates(game, true).empty()) {
    return "To start working on the album, you must have at least one available producer and artist.";
  }
  if (!game.state.studio_1->open) return "Unfortunately, all your recording studios are now occupied.";
  return std::nullopt;
}

std::vector<ArtistPtr> album_candidates(const LabelGame& game, bool producent) {
  std::vector<ArtistPtr> candidates;
  for (const ArtistPtr& artist : game.state.ARTIST.values()) {
    if (artist->wytwornia_id == kSigned && artist->producent == producent && artist->avaible_newcd) {
      candidates.push_back(artist);
    }
  }
  return candidates;
}

std::vector<ExecutiveDirector> make_directors(LabelGame& game) {
  // The roster is not saved. Drawn from a copy, a new one after a load leaves the game's own draws as they were.
  engine::Random names = game.random();
  std::vector<ExecutiveDirector> roster;
  roster.reserve(kRoster.size());
  for (const Offer& offer : kRoster) roster.push_back({GiveMeName(game, names), offer.skill, offer.fee});
  return roster;
}

PlytaPtr draft_album(LabelGame& game) {
  PlytaPtr album = new_album(game);
  // These steps draw from the same generator one after another, so reordering them changes the
  // album that a given generator state produces.
  losuj_wymagania(*album, game.random());
  album->name = game.texts().line("titles", game.random().between(1, 7'499));
  album->background = game.random().between(0, 120);
  album->RandomLosuj(game.random());
  return album;
}

void cast_artist(Plyta& album, const ArtistPtr& artist) {
  if (artist->producent) {
    album.producent = artist;
    return;
  }
  album.wykonawca = artist;
  // Only a performer sets the genre. Casting another performer overwrites both fields, while
  // changing the producer leaves them alone.
  album.typ = album.re1 = artist->typ;
}

Money start_production(LabelGame& game, const AlbumPlan& plan) {
  Plyta& album = *plan.p;
  // Has to come before popularity_count, which reads the GuestRating stored here.
  take_choices(game, plan);
  register_album(game, plan.p);
  book_studio_and_artists(game, album);
  traklistt(game, album);
  album.popularity = popularity_count(game, album);
  game.state.patronat = -1;
  if (album.typ == kMetal) ++game.state.MetalBackrounds;

  // The artists' shares are already in othercost from the booking. The marketing budget is not
  // added, as the album keeps it in marketing_koszt.
  album.othercost += plan.exD.cost + plan.guest_fee;
  // The equipment fee is not part of this sum. When that option is chosen StudioMake runs next,
  // and the cash is read for the return value only afterwards.
  game.label().cash -= plan.marketing_budget + plan.guest_fee + plan.exD.cost + kProductionFee;
  if (plan.automatic_equipment) StudioMake(game, album);
  return game.label().cash + kProductionFee;
}

}  // namespace label
