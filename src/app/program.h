#pragma once

#include "app/options.h"
#include "company_core/company_game.h"
#include "engine/scene.h"
#include "label_core/label_game.h"

namespace app {

// One run of one of the two games, without a window. It opens on that game's first scene.
struct Program {
  Program(engine::Services& services, GameKind kind);

  label::LabelGame label;
  company::CompanyGame company;
  engine::SceneLoader scenes;  // last, since its controllers refer to the games
};

}  // namespace app
