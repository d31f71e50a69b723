#pragma once

#include "app/options.h"
#include "company_core/company_game.h"
#include "engine/scene.h"
#include "label_core/label_game.h"

namespace app {

// One run of one of the two games, without a window. It opens on that game's first scene, or, when the data folder
// cannot be written to, on a message in the game's language that says so and ends the run when it is closed.
struct Program {
  Program(engine::Services& services, GameKind kind);

  std::error_code folder_error;  // why the data folder cannot be written to

  label::LabelGame label;
  company::CompanyGame company;
  engine::SceneLoader scenes;  // last, since its controllers refer to the games
};

}  // namespace app
