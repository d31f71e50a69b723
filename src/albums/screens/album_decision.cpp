/*
 * Shows the unfinished album with its completion and popularity and passes the player's choice on
 * to the production rules. A request flag triggers the drawing, and either button hides the panel
 * before acting.
 */
#include "albums/screens/album_decision.h"

#include <utility>

#include "albums/rules/album_facts.h"
#include "albums/rules/production.h"

namespace label {

PlytaTracklist::PlytaTracklist(LabelGame& game, engine::Panel& container)
    : Controller("AlbumDecision"), game_(game), trackilistobject(container) {
  bind("PUBLISH", &PlytaTracklist::PUBLISH);
  bind("MORE_TIME", &PlytaTracklist::MORE_TIME);
  more_time.set_caption("MORE TIME");
}

void PlytaTracklist::update() {
  // Reading the flag also clears it, so one request draws the screen once.
  if (!std::exchange(game_.requests.PlytaTracklist.create, false)) return;
  open_decision(game_);
  const Plyta& album = *game_.state.plyta;
  cover.draw(album, game_.label());
  tracklist.set(tracklist_text(album));
  pop.set(std::to_string(album.popularity));
  procent_projekt.set(std::to_string(album.stan_procent) + " / 100");
  procent_slider.set(album.stan_procent);

  // Kept in a member so that MORE_TIME charges the price the caption shows.
  cost_ = cost_moretime(game_);
  more_time.set_interactable(game_.label().cash >= cost_);
  if (more_time.interactable()) {
    more_time.set_caption("MORE TIME (" + game_.numbers.money_conversion(cost_, common::kShortAAbove1M) + "$)");
  }
}

void PlytaTracklist::PUBLISH() {
  trackilistobject.hide();
  publish_album(game_);
}

void PlytaTracklist::MORE_TIME() {
  trackilistobject.hide();
  buy_more_time(game_, cost_);
}

}  // namespace label
