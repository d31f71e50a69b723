/*
 * Builds tracks and placeholder albums, draws a cover's random look and writes out a track list.
 */
#include "label_core/records/album.h"

#include <utility>

#include "engine/random.h"

namespace label {

Track::Track(int n_number, std::string n_name, int n_quality, int n_type, std::string artist)
    : name(std::move(n_name)), number(n_number), Artist_name(std::move(artist)), type(n_type), quality(n_quality) {}

void Plyta::RandomLosuj(engine::Random& random) {
  font = random.between(0, 46);
  font2 = random.between(0, 46);
  font3 = random.between(0, 46);
  color = random.between(0, 18);
  NameColor = random.between(0, 14);
  Name2Color = random.between(0, 6);
}

// Each call makes a new album, so that changing one placeholder leaves the others as they were.
PlytaPtr placeholder_album() { return std::make_shared<Plyta>(); }

std::string tracklist_text(const Plyta& album) {
  std::string text;
  int number = 0;
  // Numbers follow the position in the list, not the track's own number.
  for (const TrackPtr& track : album.tracklist) text += std::to_string(++number) + ". " + track->name + "\n";
  return text;
}

}  // namespace label
