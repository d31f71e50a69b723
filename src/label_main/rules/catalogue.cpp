/*
 * Prepares the game state for the main screen: figures in range, signed artists listed, marks
 * cleared, videos numbered.
 */
#include "label_main/rules/catalogue.h"

#include <algorithm>
#include <functional>

namespace label {

void clamp_label_figures(Wytwornia& label) {
  label.popularity = std::clamp(label.popularity, 10, 99);
  label.rep = std::clamp(label.rep, 0, 99);
}

void select_MYartist(QV_GameManager& state) {
  // Emptied first, so that artists no longer signed drop out.
  state.ARTIST_TEMP.clear();
  for (const ArtistPtr& artist : state.ARTIST.values()) {
    if (artist->wytwornia_id == kSigned) state.ARTIST_TEMP.set(artist->id, artist);
  }
}

void selected_clear(QV_GameManager& state) {
  for (const ArtistPtr& artist : state.ARTIST_TEMP.values()) artist->selected = false;
}

void number_videos(Wytwornia& label) {
  int position = 0;
  // Positions shift when the list changes, so the ids hold only until then.
  for (const VideoPtr& video : label.Video) video->id = position++;
}

}  // namespace label
