/*
 * Shares a small set of row cells, owned by the list's source, among the rows on screen. acquire()
 * offers the source a spare cell before a new one is made, and release() puts a cell back among
 * the spares. Row count, height and scroll target are kept in state_.
 */
#include "engine/list_view.h"

#include "engine/controller.h"

namespace engine {

ListView::ListView(Controller* owner, std::string name) : Widget(owner, std::move(name)) {
  state_.maximum = 0;
  owner->lists_.push_back(this);
}

void ListView::open(std::unique_ptr<ListSource> source) {
  in_use_.clear();
  spare_.clear();
  replaced_.push_back(std::exchange(source_, std::move(source)));
  change(state_.on, source_ != nullptr);
  change(state_.maximum, source_ ? source_->GetNumberOfRowsForTableView() : 0);
  if (source_) change(state_.value, source_->GetHeightForRowInTableView());
  change(state_.minimum, 0);  // the row to bring into view
  restart();
}

void ListView::reorder() {
  for (ListCell* cell : in_use_) cell->draw();
  change(state_.minimum, 0);
  // The count changes even when the row to bring into view was already 0.
  change(state_.rewinds, state_.rewinds + 1);
}

ListCell& ListView::acquire(int row) {
  ListCell* reusable = nullptr;
  if (!spare_.empty()) {
    reusable = spare_.back();
    spare_.pop_back();
  }
  ListCell& cell = source_->GetCellForRowInTableView(row, reusable);
  in_use_.push_back(&cell);
  cell.draw();
  return cell;
}

void ListView::release(ListCell& cell) {
  // A cell from before the last open() is no longer in in_use_, so it never becomes a spare for
  // the new source.
  if (std::erase(in_use_, &cell) != 0) spare_.push_back(&cell);
}

void ListView::draw_cells() {
  replaced_.clear();
  if (!shown()) return;
  for (ListCell* cell : in_use_) cell->draw();
}

}  // namespace engine
