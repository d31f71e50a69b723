/*
 * Paints one set of cover widgets from either an album or an award nominee. Both draw overloads
 * pass through draw_look for background, colours and fonts, then fill in the texts and icons. Each
 * sets every widget's content, so nothing of the cover drawn before remains.
 */
#include "label_core/screens/album_cover.h"

#include <string>
#include <utility>

#include "label_core/records/artist.h"
#include "label_core/records/label.h"
#include "label_core/records/market.h"

namespace label {
namespace {

// An album without a performer gives an empty name.
std::string performer_of(const Plyta& album) { return album.wykonawca ? album.wykonawca->name : ""; }

// A typed name may hold a colon itself, so the label's own album is never split.
std::pair<std::string, std::string> performer_and_title(const PlytaCreateAward& nominee) {
  if (nominee.MyCD && nominee.plyta) return {performer_of(*nominee.plyta), nominee.plyta->name};
  const std::size_t colon = nominee.name.find(':');
  if (colon == std::string::npos) return {nominee.name, ""};
  // Only the first colon splits: "A: B: C" gives "A" and "B: C". With nothing but spaces after it,
  // the title is empty.
  const std::size_t title = nominee.name.find_first_not_of(' ', colon + 1);
  return {nominee.name.substr(0, colon), title == std::string::npos ? "" : nominee.name.substr(title)};
}

}  // namespace

// Works for any type with these members; the two overloads below instantiate it.
template <class Look>
void AlbumCover::draw_look(const Look& look) {
  cover_background.set("covers/background/", look.background);
  cover_background.set_color(look.getcolor());
  cover_name.set_font("FONTS/" + Look::FontName(look.font));
  cover_name.set_color(look.TakeColor2());
  cover_title.set_font("FONTS/" + Look::FontName(look.font2));
  cover_title.set_color(look.TakeColor());
}

void AlbumCover::draw(const Plyta& album, const Wytwornia& label) {
  draw_look(album);
  cover_name.set(performer_of(album));
  cover_title.set(album.name);
  cover_label.set(label.name);
  cover_label.set_font("FONTS/" + Plyta::FontName(album.font3));
  cover_logo.set("Loga/", label.logo);
  // Type 0 has no genre icon.
  cover_genre.set(album.typ == 0 ? "" : "MusicGenre/" + std::to_string(album.typ));
}

void AlbumCover::draw(const PlytaCreateAward& nominee) {
  draw_look(nominee);
  const auto [performer, title] = performer_and_title(nominee);
  cover_name.set(performer);
  cover_title.set(title);
  cover_label.set("");
  cover_logo.set("");
  cover_genre.set("");
}

}  // namespace label
