/*
 * Draws the rows of the label's own albums and answers a tap on them. Both methods look the album
 * up by row number on each call, and a tap only raises a request for another screen.
 */
#include "albums/screens/own_albums.h"

#include "albums/rules/album_facts.h"

namespace label {
namespace {

constexpr engine::Color kAwardedRow{255, 255, 0, 177};
constexpr engine::Color kPlainRow{69, 69, 69, 111};

}  // namespace

void DynamicHeightCell_Sprzedaz_MOJEPLYTY::draw() {
  const PlytaPtr album = game_.state.PLYTY_MOJE_WYDANE.get_nth(rowNumber);
  if (!album) return;
  cover.draw(*album, game_.label());
  heading.set(album_heading(*album));
  star.set("star/", album->quality / 10);
  sales.set(album->SprzedanychText);
  background.set_color(album->awards_list.empty() ? kPlainRow : kAwardedRow);
  PromotedIcon.set_shown(album->OnPromote);
  GoldCd.set_shown(album->gold_cd);
  PlatinumCd.set_shown(album->platinum_cd);
  DiamondCd.set_shown(album->diamond_cd);
}

void DynamicHeightCell_Sprzedaz_MOJEPLYTY::tap() {
  const PlytaPtr album = game_.state.PLYTY_MOJE_WYDANE.get_nth(rowNumber);
  if (!album) return;
  // A release date of 0 means that the album is not out yet, so the tap leads to the production
  // screen.
  if (album->release_date != 0) {
    // Flag and id are set together, because PlytaFinish looks up its album by this id.
    game_.requests.PlytaFinish = {.create = true, .id = album->id};
  } else {
    game_.requests.QV_MenuController.PlytaInPruductionCreate = true;
  }
}

}  // namespace label
