#pragma once

#include <functional>
#include <map>
#include <string>

#include "app/program.h"

namespace stages {

// A prepared state for journeys and the gallery. Defining one at namespace scope registers it.
struct Stage {
  // `prepare` gets a freshly started program; it fills the game and loads a scene.
  Stage(const std::string& name, app::GameKind game, std::string description,
        std::function<void(app::Program&)> prepare);

  app::GameKind game;
  std::string description;
  std::function<void(app::Program&)> prepare;
};

const std::map<std::string, const Stage*>& all_stages();

// Runs another stage's preparation, to build on it.
void prepare(const std::string& name, app::Program& program);

}  // namespace stages
