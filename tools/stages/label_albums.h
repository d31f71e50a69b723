#pragma once

#include <stdexcept>

#include "albums/rules/album_facts.h"
#include "albums/rules/album_plan.h"
#include "albums/rules/preorder.h"
#include "albums/rules/production.h"
#include "albums/rules/release.h"
#include "albums/rules/sales.h"
#include "artists/rules/contracts.h"

// Gives a label artists and albums by the game's own rules, without playing the months around them. The calendar
// stands still, and the label keeps its cash.
namespace stages {

// The first performer or producer with at most so many stars that the market offers the label, or null.
inline label::ArtistPtr offered_artist(const label::LabelGame& game, bool producer, int stars) {
  for (const label::ArtistPtr& artist : game.state.ARTIST.values()) {
    if (label::market_offers(game, *artist) && artist->producent == producer && artist->CA <= stars) return artist;
  }
  return nullptr;
}

// Signs the first performer or producer with at most so many stars that the market offers the label.
inline label::ArtistPtr sign_artist(label::LabelGame& game, bool producer, int stars = 7) {
  const label::ArtistPtr artist = offered_artist(game, producer, stars);
  if (!artist) throw std::runtime_error("no such artist is free");
  artist->wytwornia_id = label::kSigned;
  artist->To_End = 4;
  artist->price = label::Money{60'000} * artist->CA;
  return artist;
}

// As a player would: casts a signed artist who is free to record and has at most so many stars, unless the market
// offers a stronger one, whom it signs.
inline label::ArtistPtr cast_or_sign(label::LabelGame& game, bool producer, int stars) {
  const label::ArtistPtr offered = offered_artist(game, producer, stars);
  for (const label::ArtistPtr& artist : label::album_candidates(game, producer)) {
    if (artist->CA <= stars && (!offered || artist->CA >= offered->CA)) return artist;
  }
  return sign_artist(game, producer, stars);
}

// Casts a performer and a producer, and takes them into the studio.
inline label::PlytaPtr start_album(label::LabelGame& game, int stars = 7, label::Money guest_fee = 900'000) {
  const label::AlbumPlan plan{.p = label::draft_album(game),
                              .exD = label::make_directors(game).front(),
                              .marketing_budget = label::Money{1'000'000} * game.label().level,
                              .guest_fee = guest_fee,
                              .automatic_equipment = true};
  for (const bool producer : {false, true}) label::cast_artist(*plan.p, cast_or_sign(game, producer, stars));
  game.label().cash += plan.cost();
  label::start_production(game, plan);
  return plan.p;
}

// Works on the album in production until it waits for the release panel.
inline void finish_album(label::LabelGame& game) {
  const label::Plyta& album = *game.state.plyta;
  const label::Money cash = game.label().cash;
  while (game.state.PlytaInProductionUse) {
    const bool sells_preorders = game.label().level >= label::kPreorderLevel;
    if (sells_preorders && label::ready_for_preorder(album) && !label::has_preorder(album))
      label::buy_preorder(game, 2);
    label::PlytyInProductionAction(game);
    if (game.month.block_tracklist) {
      label::open_decision(game);
      label::publish_album(game);
    }
  }
  game.label().cash = cash;
  game.requests.PlytaTracklist = game.requests.CashInfo = {};
}

// Makes and releases one album, then sells all the label's albums for so many months. Leaves the inbox empty.
inline label::PlytaPtr add_released_album(label::LabelGame& game, int stars = 7, int months_of_sales = 1) {
  const label::Money cash = game.label().cash;
  const label::Requests requests = game.requests;
  const int golden_points = game.label().GoldTimeCurrent;
  label::PlytaPtr album = start_album(game, stars);
  finish_album(game);
  label::Panel_PlytaCompilation_ON(game);
  label::release_album(game, *album);
  label::close_release(game, [&game, months_of_sales] {
    for (int month = 0; month < months_of_sales; ++month) label::sprzedaz_plyt(game);
  });
  label::SetSprzedanychTextMojeAlbumy(game);
  game.label().cash = cash;
  game.label().GoldTimeCurrent = golden_points;
  game.requests = requests;
  game.state.Messages.clear();
  return album;
}

// A back catalogue by artists of six to ten stars; the newest album is the last of PLYTY_MOJE_WYDANE.
inline void add_released_albums(label::LabelGame& game, int count) {
  for (int number = 0; number < count; ++number) add_released_album(game, 10 - number * 2 % 5);
}

}  // namespace stages
