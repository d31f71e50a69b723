/*
 * Supplies list rows at least 56 high and makes a new cell only when none can be reused.
 */
#include "common/lists.h"

#include <algorithm>

namespace common {

float DynamicHeightTableViewController::GetHeightForRowInTableView() const {
  constexpr float kSmallestTouchableRow = 56;
  return std::max(row_height_, kSmallestTouchableRow);
}

engine::ListCell& DynamicHeightTableViewController::GetCellForRowInTableView(int row, engine::ListCell* reusable) {
  // Held by pointer, so earlier cells stay in place as cells_ grows.
  engine::ListCell& cell = reusable != nullptr ? *reusable : *cells_.emplace_back(cell_template_());
  cell.rowNumber = row;
  return cell;
}

}  // namespace common
