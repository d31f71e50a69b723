/*
 * Keeps a map from name to stage that the Stage constructor fills and the functions below read.
 */
#include "stages/stage.h"

#include <stdexcept>

namespace stages {
namespace {

std::map<std::string, const Stage*>& registry() {
  // Built on first use, so stages in other source files can register during static initialization
  // in whatever order they run.
  static std::map<std::string, const Stage*> stages;
  return stages;
}

}  // namespace

Stage::Stage(const std::string& name, app::GameKind game, std::string description,
             std::function<void(app::Program&)> prepare)
    : game(game), description(std::move(description)), prepare(std::move(prepare)) {
  if (!registry().emplace(name, this).second) throw std::logic_error("two stages are named " + name);
}

const std::map<std::string, const Stage*>& all_stages() { return registry(); }

void prepare(const std::string& name, app::Program& program) { registry().at(name)->prepare(program); }

}  // namespace stages
