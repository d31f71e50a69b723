#pragma once

#include "common/numbers.h"
#include "engine/services.h"

namespace common {

// The base of both game values: their way to the services. Assignable, so that a fresh game can be swapped in.
class GameContext {
 public:
  explicit GameContext(engine::Services& services) : numbers(services.device.number_locale()), services_(&services) {}

  engine::Services& services() const { return *services_; }
  engine::Random& random() const { return services_->random; }
  const engine::TextLibrary& texts() const { return services_->texts; }
  engine::Preferences& preferences() const { return services_->preferences; }

  Numbers numbers;

 private:
  engine::Services* services_;
};

}  // namespace common
