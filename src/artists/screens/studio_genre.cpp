/*
 * Lets the player change the recording studio's genre or buy a better quality for a genre. A
 * request selects the studio's current genre and draws the cards. Selecting only moves the mark
 * and shows the cost; the studio changes in accept and Improve, which then redraw the cards from
 * it.
 */
#include "artists/screens/studio_genre.h"

#include <algorithm>

#include "artists/rules/studio.h"

namespace label {

StudioOption::StudioOption(LabelGame& game, std::function<void()> studio_close)
    : FadingController("StudioGenre"), game_(game), studio_close_(std::move(studio_close)) {
  bind("select", &StudioOption::select);
  bind("accept", &StudioOption::accept);
  bind("Improve", &StudioOption::Improve);
  bind("studio_close", studio_close_);
}

// Raises stored levels of 0 to 1 and leaves the others as they are.
void StudioOption::start() { std::ranges::replace(game_.state.studio_1->TypeQuality, 0, 1); }

void StudioOption::update() {
  if (!std::exchange(game_.requests.StudioOption.create, false)) return;
  select(game_.state.studio_1->typ);
  draw_qualities();
}

void StudioOption::select(int genre) {
  typ = genre;
  for (int each = kRap; each <= kGenreCount; ++each) genres_[each - 1].mark.set_shown(each == genre);
  zmiana();
}

void StudioOption::zmiana() {
  const Money koszt = genre_change_cost(game_, typ);
  // A cost of 0 is worded as no change rather than as a price.
  cost.set(koszt == 0 ? "No change" : "Cost: " + game_.numbers.plain(koszt) + " $");
}

void StudioOption::draw_qualities() {
  const Studio& studio = *game_.state.studio_1;
  for (int genre = kRap; genre <= kGenreCount; ++genre) {
    const int quality = studio.quality_for(genre);
    genres_[genre - 1].ImproveText.set("IMPROVE($" + game_.numbers.plain(genre_upgrade_price(quality)) + ")");
    genres_[genre - 1].ImproveImage.set("star/", quality);
  }
  Genre.set("MusicGenre/", studio.typ);
  Star.set("star/", studio.quality_for(studio.typ));
}

void StudioOption::accept() {
  // If the change fails, the panel stays open with the selection kept.
  if (!change_studio_genre(game_, typ)) return;
  draw_qualities();
  studio_close_();
}

void StudioOption::Improve(int genre) {
  if (improve_genre(game_, genre)) GoalCompletedShow();
  // Redrawn whether or not the upgrade went through, as the new level also changes the next price.
  draw_qualities();
}

}  // namespace label
