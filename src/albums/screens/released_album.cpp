/*
 * Shows one of the label's albums and offers its promotion and its entry for awards. A tap on an
 * album row sets the request's id and flag; the promotion game and the award screen raise the flag
 * again to have the same album redrawn. PanelON() then fills the screen in parts, and AddAwardss()
 * passes the album on to the submission.
 */
#include "albums/screens/released_album.h"

#include <fmt/core.h>

#include <utility>

#include "albums/rules/album_facts.h"
#include "albums/rules/awards.h"
#include "albums/rules/promotion.h"

namespace label {

// The bound lambdas keep references to panels and promotion, so both must outlive this controller.
PlytaFinish::PlytaFinish(LabelGame& game, MainPanels& panels, PromoteAlbum& promotion)
    : FadingController("ReleasedAlbum"), game_(game) {
  promotecost.set("PROMOTE");
  bind("AddAwardss", &PlytaFinish::AddAwardss);
  bind("PromoteAlbumMethod", [&promotion] { promotion.PromoteAlbumMethod(); });
  bind("InfoPlytaOFF", [&panels] { panels.menu.InfoPlytaOFF(); });
}

void PlytaFinish::AddAwardss() {
  const PlytaPtr album = shown_album();
  if (!album) return;
  // Takes no award, so it judges the album as a whole; entry_refusal() is asked later for each
  // award.
  if (const auto refusal = submission_refusal(game_, *album)) {
    game_.show_message(*refusal);
    return;
  }
  fade_in(AddAward, 0.5);
  // Set along with the flag, because AddAwards::update() reads ID when it takes the request.
  game_.state.ID = album->id;
  game_.requests.AddAwards.create = true;
}

void PlytaFinish::update() {
  if (!std::exchange(game_.requests.PlytaFinish.create, false)) return;
  if (const PlytaPtr album = shown_album()) PanelON(*album);
}

void PlytaFinish::PanelON(Plyta& album) {
  // Writes to the album itself, so opening the screen can raise a popularity of 2 or less to 7.
  if (album.popularity <= 2) album.popularity = 7;
  cover.draw(album, game_.label());
  star.set("star/", album.quality / 10);
  wykonawca.set(fmt::format("ARTISTS:  \n{} / {}", album.wykonawca->name, album.producent->name));
  ocena.set(std::to_string(album.quality));
  // The cap is for display; the stored value stays.
  popularity.set(std::to_string(std::min(album.popularity, 99)));
  awards.set(album.awards_list.empty() ? "No awards" : album.awards_list);
  rings.draw(album);
  show_sales(album);
  show_badges(album);
  offer_actions(album);
}

void PlytaFinish::show_sales(const Plyta& album) {
  const bool released = album.release_date != 0;
  // Preorders get a second line from 101 copies on.
  sprzedanych.set(amount(album.sprzedanych) +
                  (album.PreorderSold > 100 ? "\n(" + amount(album.PreorderSold) + ")" : ""));
  release_date.set(released ? fmt::format("ROUND: {}", album.release_date) : "ROUND: N/A");
  // Income less both costs: 5000 - 1200 - 800 shows 3000.
  profit.set(released ? amount(album.dochod - album.othercost - album.marketing_koszt) : "N/A");
}

void PlytaFinish::show_badges(const Plyta& album) {
  // The date panel gives way to the gold disc. The discs have separate flags, so several can show
  // at once.
  ReleaseDate.set_shown(!album.gold_cd);
  goldcd.set_shown(album.gold_cd);
  platinumcd.set_shown(album.platinum_cd);
  diamondcd.set_shown(album.diamond_cd);
  PromoteIcon.set_shown(album.OnPromote);
}

void PlytaFinish::offer_actions(const Plyta& album) {
  if (album.stan >= kFinishedStage) promotecost.set("PROMOTE (" + amount(launch_price(game_, album)) + "$)");
  // Both actions need an album that is out, which a release date other than 0 tells.
  PromoteButton.set_interactable(album.release_date != 0);
  AddAwardButton.set_interactable(album.release_date != 0);
}

PlytaPtr PlytaFinish::shown_album() const { return game_.state.PLYTY_MOJE_WYDANE.get(game_.requests.PlytaFinish.id); }

std::string PlytaFinish::amount(Money value) const {
  return game_.numbers.money_conversion(value, common::kShortAAbove100k);
}

}  // namespace label
