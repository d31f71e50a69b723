#pragma once

#include "albums/rules/requirements.h"
#include "engine/widgets.h"

namespace label {

// An album's six requirements, ticked where a studio meets them. Its layout is RequirementIcons.qml.
class RequirementIcons final : public engine::Group {
 public:
  using Group::Group;

  void draw(const Plyta& album, const Studio& studio);

  struct Requirement : engine::Group {
    using Group::Group;

    engine::Image icon{this, "icon"};
    engine::Panel tick{this, "tick", engine::kHidden};
  };
  engine::Array<Requirement> wym{this, "wym", kRequirementCount};  // "wymagania": requirements
};

}  // namespace label
