/*
 * Runs the pop-up lists of free artists, from the choice of a genre to the contract offer.
 * PANEL_ON selects the artists and then opens the list over ARTIST_TEMP. Tapping a row puts the
 * artist's id in state.ID and sets artysci_click, which unlocks the accept button. Accepting
 * closes the list and raises a request flag, which the offer panel picks up in its own update.
 */
#include "artists/screens/artist_market.h"

#include "artists/rules/contracts.h"
#include "artists/screens/artist_row.h"
#include "artists/screens/small_screens.h"

namespace label {

FreeArtistList::FreeArtistList(LabelGame& game, std::string layout) : Controller(std::move(layout)), game_(game) {
  bind("PANEL_OFF", &FreeArtistList::PANEL_OFF);
  bind("PANEL_OFF_ACCEPT", &FreeArtistList::PANEL_OFF_ACCEPT);
}

void FreeArtistList::update() { accept_.set_interactable(game_.state.artysci_click); }

void FreeArtistList::instiate_Artysci() {
  open_artist_list(instiateA, game_);
  pop_artist.show();
}

void FreeArtistList::PANEL_OFF() {
  pop_artist.hide();
  instiateA.close();
  selected_clear(game_);
}

void FreeArtistList::PANEL_OFF_ACCEPT() {
  // The check comes before PANEL_OFF, so accepting with no row tapped leaves the list open.
  if (!game_.state.artysci_click) return;
  PANEL_OFF();
  game_.requests.ArtysciSignArtistController.write = true;
}

ArtysciController::ArtysciController(LabelGame& game) : FreeArtistList(game, "ArtistMarket") {
  bind("PANEL_ON", &ArtysciController::PANEL_ON);
}

void ArtysciController::start() { cap_on_small_screens(game_, InfoPanel.InfoText); }

void ArtysciController::PANEL_ON(int genre) {
  if (has_too_many_artists(game_)) {
    InfoPanel.say(
        "You can not have more current artists. Grow your label to increase the limit and gain better "
        "performers");
    return;
  }
  if (game_.state.ARTIST.size() <= 4) {
    InfoPanel.say("An unknown problem occurred while creating the game. Return to the menu and start a new game");
  }
  // Select before opening, as the list takes its row count from ARTIST_TEMP when it opens.
  select_artist(game_, genre);
  title_.set(game_.state.t_view == "PRODUCENCI" ? "PRODUCERS" : "PERFORMERS");
  instiate_Artysci();
}

void ProducenciController::PANEL_ON() {
  select_free_producers(game_);
  instiate_Artysci();
}

}  // namespace label
