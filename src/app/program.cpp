#include "app/program.h"

#include "app/company_scenes.h"
#include "app/label_scenes.h"

namespace app {

Program::Program(engine::Services& services, GameKind kind) : label(services), company(services) {
  if (kind == GameKind::kLabel) {
    define_label_scenes(scenes, label);
    scenes.load("Menu");
  } else {
    define_company_scenes(scenes, company);
    scenes.load("Start");
  }
}

}  // namespace app
