/*
 * Shows a signed artist's details on request, and in the dialog also starts a new contract or a
 * release. The card loads the artist in state.ID when the flag is raised and keeps the pointer.
 * The dialog's buttons act on that kept artist, whatever state.ID holds by then.
 */
#include "artists/screens/signed_artist.h"

#include "artists/rules/contracts.h"

namespace label {

SignedArtistCard::SignedArtistCard(LabelGame& game, std::string layout) : Controller(std::move(layout)), game_(game) {}

void SignedArtistCard::update() {
  if (!std::exchange(game_.requests.PodpisaniController.write, false)) return;
  artist_ = game_.state.ARTIST.get(game_.state.ID);
  if (artist_) wypelnij();
}

void SignedArtistCard::wypelnij() {
  profile_.draw(*artist_);
  sold_.set(game_.numbers.money_conversion(artist_->sprzedanych_plyt, common::kShortAAbove1M));
  // While avaible is false an offer is pending, and a note takes the place of the albums left.
  albums_left_.set(artist_->avaible ? std::to_string(artist_->To_End) : "The new offer was submitted");
}

PodpisaniController::PodpisaniController(LabelGame& game, engine::Panel& container)
    : SignedArtistCard(game, "SignedArtist"), container_(container) {
  bind("new_contract", &PodpisaniController::new_contract);
  bind("zwolnij", &PodpisaniController::zwolnij);
  bind("Exit", &PodpisaniController::Exit);
}

void PodpisaniController::new_contract() {
  if (!artist_) return;
  // An empty refusal means that the artist can be offered a contract; otherwise it is the text to
  // show.
  if (const std::string_view refusal = new_contract_refusal(*artist_); !refusal.empty()) {
    PanelInfo.say(refusal);
    return;
  }
  // Written again because the offer panel finds its artist by state.ID, which other screens also
  // set.
  game_.state.ID = artist_->id;
  game_.requests.ArtysciSignArtistController.write = true;
}

void PodpisaniController::zwolnij() {
  if (artist_) release_artist(game_, *artist_);
  Exit();
}

void PodpisaniController::Exit() {
  profile_.AllStarParticle.hide();
  container_.hide();
}

}  // namespace label
