/*
 * Draws one row of an artist list and turns a tap on it into state and requests for other
 * controllers. A row keeps no artist: draw and tap both look it up in ARTIST_TEMP by row number,
 * and do nothing if it is not there.
 */
#include "artists/screens/artist_row.h"

#include "artists/rules/contracts.h"
#include "artists/screens/artist_profile.h"

namespace label {

void DynamicHeightCell_Artysci::draw() {
  const ArtistPtr artist = game_.state.ARTIST_TEMP.get_nth(rowNumber);
  if (!artist) return;
  marker_.set_shown(artist->selected);
  name_.set(artist->name);
  price_.set(price_tag(*artist));
  star_.set("star/", artist->CA);
  spec_.set("special/", artist->spec);
  role_.set(role_sprite(*artist));
}

std::string DynamicHeightCell_Artysci::price_tag(const Artist& artist) const {
  // A signed artist shows the albums still owed, and the others the fee they ask for a one-album
  // contract.
  if (artist.wytwornia_id == kSigned) return "ALBUMS: \n\n" + std::to_string(artist.To_End);
  return "$" + game_.numbers.money_conversion(asked_fee(artist, game_.label().level, 1), common::kShortAAbove100k);
}

void DynamicHeightCell_Artysci::tap() {
  const ArtistPtr artist = game_.state.ARTIST_TEMP.get_nth(rowNumber);
  if (!artist) return;
  game_.state.ID = artist->id;
  // This view only asks for the details to be filled, and leaves marks and artysci_click alone.
  if (game_.state.t_view == "PODPISANI") {
    game_.requests.QV_MenuController.PodpisaniWypelnij = true;
    return;
  }
  // Clear before marking, as the reverse order could undo the new mark.
  selected_clear(game_);
  artist->selected = true;
  game_.select_id = artist->id;
  game_.state.artysci_click = true;
}

void open_artist_list(engine::ListView& list, LabelGame& game) {
  common::open_list<DynamicHeightCell_Artysci>(list, game.state.ARTIST_TEMP.size(), common::kLabelRowHeight, game);
}

}  // namespace label
