/*
 * Runs the artist market from the list of candidates to the signed contract. A fee is asked, the
 * offer's share of it becomes a happiness in percent, and the artist accepts or refuses at once by
 * a change of wytwornia_id. The month's settlement then turns accepted into signed, takes the fee,
 * and makes refused artists free again. Until then avaible is what holds back a second offer.
 */
#include "artists/rules/contracts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace label {
namespace {

constexpr int kBigStar = 7;
// The lowest happiness, in percent, at which an offer is accepted.
constexpr int kHappyEnough = 91;

// By the CEO's negotiation skill, 0 to 20.
constexpr std::array kNegotiationBonus{-10, -10, -10, -10, -10, 0,  0,  4,  6,  8, 10,
                                       12,  13,  14,  16,  17,  18, 20, 21, 22, 23};

// Per star, label level and album.
Money fee_rate(const Artist& artist, int label_level) {
  // Tested first, so a producer's rate does not depend on the label's level, though the whole fee
  // still does.
  if (artist.producent) return artist.CA >= kBigStar ? 80'000 : 36'000;
  // Up to level 2 performers have one rate, whatever their stars.
  if (label_level <= 2) return 16'000;
  return artist.CA >= kBigStar ? 124'000 : 32'500;
}

// Only records the deal. The amount is kept in the artist's price, from which the month's
// settlement takes it.
void accept(LabelGame& game, Artist& artist, const Offer& offer, const std::string& header) {
  artist.wytwornia_id = kAccepted;
  artist.To_End = offer.albums;
  artist.price = offer.amount;
  game.post(artist.name + header,
            artist.name +
                " decided to accept the offer presented by you. He joined your label and started working "
                "on a new album.");
}

// Refuses. An artist who is already signed keeps the old contract.
void artist_odrzuc(LabelGame& game, Artist& artist, std::string reason) {
  artist.avaible = false;
  // Only a free artist is marked as refused; overwriting the status of a signed one would end the
  // running contract.
  if (artist.wytwornia_id == kFree) artist.wytwornia_id = kRefused;
  game.post(artist.name + " : Rejects your offer of cooperation", std::move(reason));
}

// Accepts, if the label has the money.
void artist_check_przypisz(LabelGame& game, Artist& artist, const Offer& offer) {
  // An offer of exactly the label's cash still passes.
  if (offer.amount > game.label().cash) {
    artist_odrzuc(game, artist, "You do not have enough cash");
    return;
  }
  accept(game, artist, offer, ": Accept your offer of cooperation!");
  artist.avaible = false;
}

bool is_touring_or_recording(const QV_GameManager& state, const ArtistPtr& artist) {
  // The tour's album is tested for null before use. The album in production is not, so
  // PlytaInProductionUse may only be set while that album exists.
  if (state.Tour.use && state.Tour.plyta && state.Tour.plyta->wykonawca == artist) return true;
  return state.PlytaInProductionUse && (state.plyta->wykonawca == artist || state.plyta->producent == artist);
}

}  // namespace

int ile_moich_artystow(const LabelGame& game) {
  // Relies on the order of the status values: whatever lies below kFree counts as the label's own.
  return static_cast<int>(std::ranges::count_if(game.state.ARTIST.values(),
                                                [](const ArtistPtr& artist) { return artist->wytwornia_id < kFree; }));
}

// True from the seventh artist above level 3, and from the third artist up to that level.
bool has_too_many_artists(const LabelGame& game) { return ile_moich_artystow(game) > (game.label().level > 3 ? 6 : 2); }

bool market_offers(const LabelGame& game, const Artist& artist) {
  // A label of level 1 is thus offered artists of up to 3 stars.
  return artist.wytwornia_id == kFree && artist.CA < game.label().level + 3;
}

void select_artist(LabelGame& game, int genre) {
  QV_GameManager& state = game.state;
  // The open view decides between producers and performers; any view but this one lists
  // performers.
  const bool producers = state.t_view == "PRODUCENCI";
  state.ARTIST_TEMP.clear();
  for (const auto& [id, artist] : state.ARTIST) {
    const bool admitted = market_offers(game, *artist);
    if (admitted && artist->producent == producers && artist->typ == genre) state.ARTIST_TEMP.set(id, artist);
  }
  state.artysci_click = false;
}

void select_free_producers(LabelGame& game) {
  game.state.ARTIST_TEMP.clear();
  for (const auto& [id, artist] : game.state.ARTIST_RAP) {
    if (artist->wytwornia_id == kFree) game.state.ARTIST_TEMP.set(id, artist);
  }
}

void selected_clear(LabelGame& game) {
  // The temporary table points to the same artists as the full one, so the highlight has to be
  // taken off the artists themselves and not just dropped with the list.
  for (const ArtistPtr& artist : game.state.ARTIST_TEMP.values()) artist->selected = false;
}

Money asked_fee(const Artist& artist, int label_level, int albums) {
  // A performer of 5 stars asks a label of level 3 for 32,500 * 5 * 3 * 2 = 975,000 for two
  // albums. An artist without stars would come to 0 and asks 10,000 instead, which also keeps
  // happy_check from dividing by zero.
  const Money fee = fee_rate(artist, label_level) * artist.CA * label_level * albums;
  return fee < 1 ? 10'000 : fee;
}

OfferRange offer_range(Money fee, Money cash) {
  // The label can pay the fee, give or take 100. A fee of 100,000 gives a slider from 1,000 to
  // 200,000 that starts at 70,000.
  if (fee < cash + 100) {
    return {.minimum = 1'000, .maximum = 2 * fee, .start = std::llrint(static_cast<double>(fee) * 0.7)};
  }
  // The fee is out of reach, so the slider ends, and starts, at all the cash there is.
  if (cash > 999) return {.maximum = cash, .start = cash};
  return {.maximum = 10'000, .start = 1'000, .broke = true};
}

int happy_check(Money offer, Money fee, int negotiate) {
  // Offering 70,000 of 100,000 gives 70. A negotiation skill of 18 adds 21 and reaches the 91
  // needed; a skill of 17 adds 20 and falls one short.
  const float share = static_cast<float>(offer) / static_cast<float>(fee) * 100.0F;
  const int bonus = kNegotiationBonus.at(static_cast<std::size_t>(std::clamp(negotiate, 0, 20)));
  return static_cast<int>(std::clamp(std::llrint(share) + bonus, 0LL, 100LL));
}

void artist_check_offert(LabelGame& game, Artist& artist, const Offer& offer) {
  // Artists this low in CA and PA take the offer whatever their happiness.
  if (artist.CA + artist.PA < 2) {
    accept(game, artist, offer, " : Accept your offer of cooperation!");
  } else if (offer.happy >= kHappyEnough) {
    artist_check_przypisz(game, artist, offer);
  } else {
    artist_odrzuc(game, artist,
                  artist.name +
                      " decided to reject the offer presented by you. If you want to join your record, you "
                      "must provide him a better deal.");
  }
}

std::string_view new_contract_refusal(const Artist& artist) {
  // Tested first: while an answer is pending, the length of the contract does not matter.
  if (!artist.avaible) return "You sent your offer of cooperation to this artist. Wait for an answer";
  if (artist.To_End >= 3) {
    return "You have a long cooperation agreement, so now the artist is not interested in signing a new contract.";
  }
  return {};
}

void release_artist(LabelGame& game, Artist& artist) {
  artist.wytwornia_id = kFree;
  // Asks the menu controller to redraw its list of signed artists, which would otherwise still
  // show this one.
  game.requests.QV_MenuController.podpisani_refresh = true;
}

void EndRoundAction(LabelGame& game) {
  for (const ArtistPtr& artist : game.state.ARTIST.values()) {
    if (artist->wytwornia_id == kAccepted) {
      artist->wytwornia_id = kSigned;
      game.label().cash -= artist->price;
      // A signed artist may renew in the middle of a tour or a recording, and must not be offered
      // for a new album until that is over.
      if (!is_touring_or_recording(game.state, artist)) artist->avaible_newcd = true;
    } else if (artist->wytwornia_id == kRefused) {
      artist->wytwornia_id = kFree;
    }
    // Reopens artists to offers for the new month, whatever came of the last one.
    artist->avaible = true;
  }
}

}  // namespace label
