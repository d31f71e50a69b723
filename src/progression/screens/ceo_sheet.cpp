/*
 * Fills the CEO's widgets from the game state. A full draw ends with the score, which can also be
 * rewritten alone.
 */
#include "progression/screens/ceo_sheet.h"

#include <fmt/core.h>

namespace label {
namespace {

constexpr std::array kSkillCaptions{"NEGOTIATING:     ", "MARKETING:        ", "PRODUCTION:   "};

}  // namespace

void CeoSheet::draw(const LabelGame& game) {
  const CEO& ceo = game.state.ceo;
  avatar.set("Avatar/", game.label().CeoAvatar);
  name.set(ceo.name);
  star.set("star/", StarReturn(ceo));
  write_score(game);
  for (int index = 0; index < skills.size(); ++index) {
    // `index` picks the caption, the kCeoSkills member and the widget, so all three must keep the
    // same skill order.
    const int level = ceo.*kCeoSkills.at(index);
    skills[index].text.set(fmt::format("{}{}/{}", kSkillCaptions.at(index), level, kTopSkill));
    skills[index].dial.set(level);
  }
}

void CeoSheet::write_score(const LabelGame& game) {
  Score.set("SCORE: " + game.numbers.money_conversion(game.total_score(), common::kShortBAbove50k));
}

}  // namespace label
