/*
 * Opens a pop-up with the albums of one genre and fills its rows. PANEL_ON() makes the selection
 * first, then sizes the list by PLYTY_TEMP, and each row finds its album there by its own number.
 */
#include "albums/screens/genre_sales.h"

#include "albums/rules/album_facts.h"
#include "albums/rules/sales_views.h"
#include "label_core/records/genre_names.h"

namespace label {

void DynamicHeightCell_Sprzedaz::draw() {
  const PlytaPtr album = game_.state.PLYTY_TEMP.get_nth(rowNumber);
  // The list's length was taken when it was opened, so a row whose album is gone by now is left
  // undrawn.
  if (!album) return;
  cover.draw(*album, game_.label());
  heading.set(album_heading(*album));
  star.set("star/", album->quality / 10);
  // write() is virtual, so a derived row can change the number format and keep the rest of draw().
  sales.set(write(game_.numbers, album->sprzedanych_poprzednio));
  studio_marker.set_shown(album->st != nullptr);
  if (game_.label().height > 199) return;
  heading.set_max_size(17);
  sales.set_max_size(17);
}

GenreSales::GenreSales(LabelGame& game, SpotifyController& streaming) : Controller("GenreSales"), game_(game) {
  bind("PANEL_ON", &GenreSales::PANEL_ON);
  bind("PANEL_OFF", &GenreSales::PANEL_OFF);
  bind("open_streaming", [&streaming] { streaming.open(); });
}

void GenreSales::PANEL_ON(int select) {
  select_artist(game_.state, select);
  common::open_list<DynamicHeightCell_Sprzedaz>(list, game_.state.PLYTY_TEMP.size(), common::kLabelRowHeight, game_);
  genre.set(name_of_genre(select));
  pop_artist.show();
}

void GenreSales::PANEL_OFF() {
  pop_artist.hide();
  list.close();
}

void GenreSales::PANEL_OFF_ACCEPT() {
  PANEL_OFF();
  game_.requests.ArtysciSignArtistController.write = true;
}

void GenreSales::selected_clear() {
  for (const ArtistPtr& artist : game_.state.ARTIST_TEMP.values() | std::views::take(list.rows())) {
    artist->selected = false;
  }
}

}  // namespace label
