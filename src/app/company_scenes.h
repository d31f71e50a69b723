#pragma once

#include "company_core/company_game.h"
#include "engine/scene.h"

namespace app {

// "Start" and the scenes of a running company: which controllers each holds, and in which panel.
void define_company_scenes(engine::SceneLoader& scenes, company::CompanyGame& game);

}  // namespace app
