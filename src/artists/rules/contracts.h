#pragma once

#include "label_core/label_game.h"

// The artist market, offers and contracts.
namespace label {

inline constexpr int kMostContractAlbums = 5;

// The label's current artists: signed, or with an offer this month.
int ile_moich_artystow(const LabelGame& game);
bool has_too_many_artists(const LabelGame& game);

// The artist is free, and the label's level admits the artist's stars.
bool market_offers(const LabelGame& game, const Artist& artist);
// Fills ARTIST_TEMP with the free performers or producers of a genre that the label's level admits.
void select_artist(LabelGame& game, int genre);
// Fills ARTIST_TEMP with the free entries of ARTIST_RAP.
void select_free_producers(LabelGame& game);
// Takes the highlight off every artist of ARTIST_TEMP.
void selected_clear(LabelGame& game);

Money asked_fee(const Artist& artist, int label_level, int albums);

// What the offer slider spans and where it starts.
struct OfferRange {
  Money minimum = 0;
  Money maximum = 0;
  Money start = 0;
  bool broke = false;  // the starting offer pleases nobody, whatever the fee
};
OfferRange offer_range(Money fee, Money cash);

// The artist's happiness with an offer, in percent.
int happy_check(Money offer, Money fee, int negotiate);

struct Offer {
  Money amount = 0;
  int albums = 1;
  int happy = 0;
};
// The artist decides at once; the inbox tells the answer and the fee is paid at the month's end.
void artist_check_offert(LabelGame& game, Artist& artist, const Offer& offer);

// Why a signed artist will not hear a new offer; empty when they will.
std::string_view new_contract_refusal(const Artist& artist);
void release_artist(LabelGame& game, Artist& artist);

// The month's settlement of offers.
void EndRoundAction(LabelGame& game);

}  // namespace label
