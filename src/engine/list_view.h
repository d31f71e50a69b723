#pragma once

#include <memory>
#include <vector>

#include "engine/widget.h"

namespace engine {

// One row on screen. Scrolling hands the same cell other rows.
class ListCell : public Group {
 public:
  ListCell() : Group(nullptr, "") {}

  // Runs every frame while the cell shows a row.
  virtual void draw() = 0;

  int rowNumber = 0;
};

class ListSource {
 public:
  virtual ~ListSource() = default;

  virtual int GetNumberOfRowsForTableView() const = 0;
  virtual float GetHeightForRowInTableView() const = 0;
  // Gives `reusable` back for the row, or a new cell when that is null. The source owns its cells.
  virtual ListCell& GetCellForRowInTableView(int row, ListCell* reusable) = 0;
};

// A scrolling list that holds about as many cells as it has rows on screen.
class ListView final : public Widget {
 public:
  ListView(Controller* owner, std::string name);

  // Starts afresh at the top. The number of rows and their height are read now, once.
  void open(std::unique_ptr<ListSource> source);
  // Scrolls the opened list the least that shows the row whole, as for the player's own entry in a ranking.
  void bring_into_view(int row) { change(state_.minimum, row); }
  void close() { open(nullptr); }
  // After the rows' records changed places, as by a sort: the cells show their new rows and the list goes back to its
  // first row, as a reopened list would, without building its rows again.
  void reorder();
  bool is_open() const { return state_.on; }
  int rows() const { return static_cast<int>(state_.maximum); }

  // The layout asks for a cell when a row scrolls into view, and hands it back when the row leaves.
  ListCell& acquire(int row);
  void release(ListCell& cell);
  int cells_made() const { return static_cast<int>(in_use_.size() + spare_.size()); }

  void draw_cells();

 private:
  std::unique_ptr<ListSource> source_;
  std::vector<ListCell*> in_use_;
  std::vector<ListCell*> spare_;
  // A cell's tap may reopen its own list, so replaced sources live until the next frame.
  std::vector<std::unique_ptr<ListSource>> replaced_;
};

}  // namespace engine
