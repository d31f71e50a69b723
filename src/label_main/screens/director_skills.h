#pragma once

#include "engine/widgets.h"
#include "label_core/records/game_state.h"

namespace label {

// The two skills that the video in production needs, with the director's stars in each.
struct DirectorSkills : engine::Group {
  using Group::Group;

  void draw(const QV_GameManager& state) {
    DirectorSkill1.set("director/skill1/", state.VideoProduction->s1);
    DirectorSkill2.set("director/skill2/", state.VideoProduction->s2);
    DirectorSkill1_star.set("star/", state.director.skill1);
    DirectorSkill2_star.set("star/", state.director.skill2);
  }

  engine::Image DirectorSkill1{this, "DirectorSkill1"};
  engine::Image DirectorSkill2{this, "DirectorSkill2"};
  engine::Image DirectorSkill1_star{this, "DirectorSkill1_star"};
  engine::Image DirectorSkill2_star{this, "DirectorSkill2_star"};
};

// A video is finished in its fourth month.
inline constexpr engine::Range kVideoProgress{0, 4, true};

}  // namespace label
