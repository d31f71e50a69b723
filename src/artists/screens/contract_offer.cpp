/*
 * Runs the negotiation of a contract on a panel that opens on request. A request loads the artist
 * in state.ID; the album count then gives the asked fee, the fee and the label's cash give the
 * slider's range, and the slider's position gives the artist's happiness. Accepting sends the
 * amount, the album count and that happiness to artist_check_offert.
 */
#include "artists/screens/contract_offer.h"

#include <algorithm>

#include "artists/rules/contracts.h"

namespace label {

ArtysciSignArtistController::ArtysciSignArtistController(LabelGame& game)
    : FadingController("ContractOffer"), game_(game) {
  bind("plus", &ArtysciSignArtistController::plus);
  bind("minus", &ArtysciSignArtistController::minus);
  bind("OFF", &ArtysciSignArtistController::OFF);
  bind("OFF_ACCEPT", &ArtysciSignArtistController::OFF_ACCEPT);
  procent_slider.on_change = [this] { slider_change(); };
}

void ArtysciSignArtistController::update() {
  // Reads and lowers the flag in one step, so one request opens the panel once. It is used up even
  // if no artist has the id.
  if (!std::exchange(game_.requests.ArtysciSignArtistController.write, false)) return;
  artist_ = game_.state.ARTIST.get(game_.state.ID);
  if (!artist_) return;
  wypelnij();
  fade_in(panel, 1.1);
}

void ArtysciSignArtistController::wypelnij() {
  profile_.draw(*artist_);
  album1.set(artist_->album1);
  album2.set(artist_->album2);
  ilosc_plyt.set(std::to_string(ilosc));

  arrtist_want = asked_fee(*artist_, game_.label().level, ilosc);
  art_want_text.set(dollars(arrtist_want));
  const OfferRange range = offer_range(arrtist_want, game_.label().cash);
  procent_slider.set_range(static_cast<double>(range.minimum), static_cast<double>(range.maximum));
  procent_slider.set(static_cast<double>(range.start));
  slider_change();
  // Must follow slider_change, which would overwrite the zero with its own result. Moving the
  // slider later works the happiness out again.
  if (range.broke) Happy(0);
}

void ArtysciSignArtistController::slider_change() {
  // The text, the happiness and the final offer all use the rounded value, so the player is judged
  // on the amount they see.
  procent.set(dollars(procent_slider.rounded()));
  Happy(happy_check(procent_slider.rounded(), arrtist_want, game_.state.ceo.negotiate));
}

void ArtysciSignArtistController::Happy(int percent) {
  happy = percent;
  happiness_.set(happy);
  HappyText.set(std::to_string(happy) + "%");
}

void ArtysciSignArtistController::plus() {
  // The count stops at kMostContractAlbums, and in minus at 1. Refilling works out a new fee and
  // puts the slider back at its start, so an amount already dragged is dropped.
  ilosc = std::min(ilosc + 1, kMostContractAlbums);
  wypelnij();
}

void ArtysciSignArtistController::minus() {
  ilosc = std::max(ilosc - 1, 1);
  wypelnij();
}

void ArtysciSignArtistController::OFF() {
  fade_out(panel, 0.5, [this] { profile_.AllStarParticle.hide(); });
}

void ArtysciSignArtistController::OFF_ACCEPT() {
  OFF();
  InfoPanel.say("Your offer is presented artist. You will shortly receive an appropriate response.");
  // A signed artist's own panel lies underneath, and is to show the pending offer.
  if (artist_->wytwornia_id == kSigned) game_.requests.PodpisaniController.write = true;
  artist_check_offert(game_, *artist_, {.amount = procent_slider.rounded(), .albums = ilosc, .happy = happy});
}

std::string ArtysciSignArtistController::dollars(Money amount) const {
  return "$" + game_.numbers.money_conversion(amount, common::kShortAAbove1M);
}

}  // namespace label
