#pragma once

#include "engine/widgets.h"
#include "label_core/label_game.h"
#include "progression/rules/ceo.h"

namespace label {

inline constexpr engine::Range kSkillDialRange{0, kTopSkill, true};

// The CEO at a glance, for the side panel and the training pop-up.
struct CeoSheet : engine::Group {
  struct Skill : engine::Group {
    using Group::Group;

    engine::Text text{this, "text"};
    engine::Dial dial{this, "dial", kSkillDialRange};
  };

  using Group::Group;

  void draw(const LabelGame& game);
  void write_score(const LabelGame& game);

  engine::Image avatar{this, "avatar"};
  engine::Text name{this, "name"};
  engine::Image star{this, "star"};
  engine::Text Score{this, "Score"};
  engine::Array<Skill> skills{this, "skills", static_cast<int>(kCeoSkills.size())};
};

}  // namespace label
