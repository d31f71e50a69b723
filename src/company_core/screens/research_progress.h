#pragma once

#include "company_core/rules/research.h"
#include "engine/widgets.h"

namespace company {

// The research line of the side panel and of the round summary.
class ResearchProgress final : public engine::Group {
 public:
  using Group::Group;

  void set_technology(const GameManager& state) {
    const ResearchLine line = research_line(state);
    technology_name_panel.set(line.text);
    technology_logo_panel.set(line.icon);
    // With nothing in research the bar is empty, whatever fill the last research left in the state.
    technology_progress.set(state.technology.contains(state.technology_actual_id) ? state.technology_fill_amount : 0.0);
  }

  engine::Text technology_name_panel{this, "technology_name_panel"};
  engine::Image technology_logo_panel{this, "technology_logo_panel"};
  engine::Slider technology_progress{this, "technology_progress"};
};

}  // namespace company
