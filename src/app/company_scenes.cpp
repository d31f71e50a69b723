#include "app/company_scenes.h"

namespace app {

void define_company_scenes(engine::SceneLoader& scenes, company::CompanyGame& /*game*/) {
  scenes.define("Start", [](engine::Scene& /*scene*/) {});
}

}  // namespace app
