/*
 * Writes one artist's record into a group of widgets: texts, sprites picked by number, and dials
 * coloured by how high each skill is. Popularity is the dial that stays black at any figure. No
 * artist is kept between calls, so a change shows only when draw is called again.
 */
#include "artists/screens/artist_profile.h"

#include <array>

#include "label_core/records/table.h"

namespace label {
namespace {

constexpr std::array kSpecialityNames{"Quality", "Video clips", "Fast production", "Awards", "Live performances"};

struct SkillBand {
  int above = 0;
  engine::Color fill = engine::kBlack;
  engine::Color text = engine::kBlack;
};
// Keep these in ascending order, since draw_skill takes the last band passed. The bounds are
// exclusive: 20 stays black, 21 gets the first band, and 85 passes all four and ends in the last.
constexpr std::array kSkillBands{
    SkillBand{20, {170, 194, 238}, {4, 47, 130}},
    SkillBand{40, {255, 237, 0}, {200, 113, 0}},
    SkillBand{60, {255, 7, 227}, {157, 7, 139}},
    SkillBand{80, {255, 5, 5}, {255, 5, 5}},
};

}  // namespace

void draw_skill(engine::Dial& dial, int skill) {
  SkillBand reached;
  for (const SkillBand& band : kSkillBands) {
    if (skill > band.above) reached = band;
  }
  dial.set(skill);
  dial.set_color(reached.fill);
  dial.set_text_color(reached.text);
}

const char* role_sprite(const Artist& artist) { return artist.producent ? "Artysci/2" : "Artysci/1"; }

void ArtistProfile::draw(const Artist& artist) {
  name.set(artist.name);
  born.set(artist.born);
  city.set(artist.city);
  // Specialities count from 1 and the table from 0, so spec 1 reads "Quality". A null entry leaves
  // the old text.
  if (const char* speciality = entry_or(kSpecialityNames, artist.spec - 1)) spec_text.set(speciality);
  spec.set("special/", artist.spec);
  star.set("star/", artist.CA);
  role.set(role_sprite(artist));
  AllStar.set_shown(artist.CA == 10);
  AllStarParticle.set_shown(artist.CA >= 7);

  Popularity.set(artist.popularity);
  Popularity.set_color(engine::kBlack);
  draw_skill(Record, artist.record);
  draw_skill(Video, artist.video);
  draw_skill(Live, artist.live);
  draw_skill(Awards, artist.awardSkill);
  draw_skill(Speed, artist.speed);
}

}  // namespace label
