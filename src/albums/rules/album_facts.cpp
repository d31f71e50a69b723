/*
 * Builds the texts, genre rating and fee share that the other album steps read, and books sold
 * copies to performer, producer and label together.
 */
#include "albums/rules/album_facts.h"

#include <fmt/core.h>

#include "label_core/records/table.h"

namespace label {

std::string album_credits(const Plyta& album) {
  return album.wykonawca->name + " / " + album.producent->name + " : " + album.name;
}

std::string album_heading(const Plyta& album) { return album.wykonawca->name + ": " + album.name; }

int genre_quality(const LabelGame& game, const Plyta& album) {
  return entry_or(game.state.studio_1->TypeQuality, album.wykonawca->typ - 1);
}

// The divisor is To_End + 1: a price of 300 with To_End 2 gives 100. At -1 it would be zero, so
// that case yields 0.
Money fee_share(const Artist& artist) { return artist.To_End == -1 ? 0 : artist.price / (artist.To_End + 1); }

void credit_copies(LabelGame& game, const Plyta& album, Count copies) {
  album.wykonawca->sprzedanych_plyt += copies;
  album.producent->sprzedanych_plyt += copies;
  game.label().sprzedanych += static_cast<float>(copies);
}

}  // namespace label
