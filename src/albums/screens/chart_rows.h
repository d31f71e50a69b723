#pragma once

#include "engine/widgets.h"
#include "label_core/records/game_state.h"

namespace label {

// One place of a top list. Its layout is ChartRow.qml.
struct ChartRow : engine::Group {
  using Group::Group;

  engine::Text Number{this, "Number"};
  engine::Text Title{this, "Title"};
  engine::Text Sold{this, "Sold"};
  engine::Panel highlight{this, "highlight"};  // the label's own
};

using ChartRows = engine::Array<ChartRow>;

// Shows as many places as both have.
void draw_chart(ChartRows& rows, const TopList& chart);

}  // namespace label
