/*
 * Draws the album's requirements from parallel arrays, ticking those the studio meets and dimming
 * the rest.
 */
#include "albums/screens/requirement_icons.h"

namespace label {
namespace {

// Entry i is the image folder for entry i of `required` in draw(), so the two must keep the same
// order.
constexpr std::array<std::string_view, kRequirementCount> kFolders{
    "DAW/", "QV_Speciality/", "QV_Speciality/", "QV_Speciality/", "MusicGenre/", "QV_Speciality/"};
constexpr engine::Color kUnmet{255, 255, 255, 150};

}  // namespace

void RequirementIcons::draw(const Plyta& album, const Studio& studio) {
  const std::array required{album.wym1, album.wym2, album.wym3, album.wym4, album.re1, album.re2};
  const RequirementsMet met = requirements_met(album, studio);
  std::size_t index = 0;
  for (Requirement& requirement : wym) {
    requirement.icon.set(kFolders.at(index), required.at(index));
    requirement.icon.set_color(met.at(index) ? engine::kWhite : kUnmet);
    requirement.tick.set_shown(met.at(index));
    ++index;
  }
}

}  // namespace label
