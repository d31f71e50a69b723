#pragma once

#include <string_view>

#include "engine/controller.h"

namespace label {

// Announces an event over whatever is on screen, and removes itself.
class EventBanner final : public engine::Controller {
 public:
  EventBanner(std::string_view icon, std::string_view title, std::string_view detail);

 private:
  void start() override;

  engine::Text icon_{this, "icon"};
  engine::Text title_{this, "title"};
  engine::Text detail_{this, "detail"};
};

}  // namespace label
