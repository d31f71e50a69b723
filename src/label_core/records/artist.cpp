/*
 * Draws an artist's fan count and skills at random from the star level CA, and names the strongest
 * skill as a speciality. best_skill compares the stored skills, so they must be filled in before
 * it is called.
 */
#include "label_core/records/artist.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/random.h"

namespace label {
namespace {

// A roll of 112 becomes 99, while 100 stays 100.
int capped(int skill) { return skill > 100 ? 99 : skill; }

}  // namespace

int Artist::losuj_like(engine::Random& random) const {
  if (CA < 3) return random.below(15'000, 40'000);
  if (CA < 6) return random.below(145'000, 540'000);
  if (CA < 8) return random.below(400'000, 4'000'000);
  return random.below(4'000'000, 24'000'000);
}

void Artist::draw_skills(engine::Random& random) {
  record = capped(random.below(5 * CA, 12 * CA));
  video = capped(random.below(5 * CA, 13 * CA));
  live = capped(random.below(5 * CA, 12 * CA));
  awardSkill = random.below(5 * CA, 12 * CA);
  speed = capped(random.below(5 * CA, 12 * CA));
  // Needs no cap: with CA at most 10 the range ends at 100.
  popularity = random.below(8 * CA, 10 * CA);
}

Speciality Artist::best_skill() const {
  using Skill = std::pair<int, Speciality>;
  // The order settles a tie.
  const std::array skills{Skill{record, kSpecQuality}, Skill{live, kSpecLive}, Skill{awardSkill, kSpecAwards},
                          Skill{speed, kSpecFastProduction}, Skill{video, kSpecVideoClips}};
  // max_element returns the first of equal maxima, so record wins over live when both are 70.
  return std::ranges::max_element(skills, {}, &Skill::first)->second;
}

}  // namespace label
