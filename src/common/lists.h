#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/list_view.h"
#include "engine/widgets.h"

namespace common {

// The base of every list's cell. draw() reads element `rowNumber` of its collection, and must allow for a collection
// that has shrunk under the list.
class DynamicHeightCell : public engine::ListCell {
 public:
  DynamicHeightCell() { bind("tap", &DynamicHeightCell::tap); }

  virtual void tap() {}
};

// The data source of every list.
class DynamicHeightTableViewController final : public engine::ListSource {
 public:
  using CellTemplate = std::function<std::unique_ptr<DynamicHeightCell>()>;

  DynamicHeightTableViewController(int rows, float row_height, CellTemplate cell_template)
      : rows_(rows), row_height_(row_height), cell_template_(std::move(cell_template)) {}

  int GetNumberOfRowsForTableView() const override { return rows_; }
  float GetHeightForRowInTableView() const override;
  engine::ListCell& GetCellForRowInTableView(int row, engine::ListCell* reusable) override;

 private:
  int rows_;
  float row_height_;
  CellTemplate cell_template_;
  std::vector<std::unique_ptr<DynamicHeightCell>> cells_;
};

// Whether a label has stored 120 or 270, the scaled canvas makes both the same share of the screen.
inline constexpr float kLabelRowHeight = 120;

// Shows `rows` cells, each made as Cell(arguments...). The arguments are kept by reference.
template <class Cell, class... Arguments>
void open_list(engine::ListView& list, int rows, float row_height, Arguments&... arguments) {
  list.open(std::make_unique<DynamicHeightTableViewController>(
      rows, row_height, [&arguments...] { return std::make_unique<Cell>(arguments...); }));
}

}  // namespace common
