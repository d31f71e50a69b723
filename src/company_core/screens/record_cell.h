#pragma once

#include <memory>

#include "common/lists.h"
#include "company_core/company_game.h"

namespace company {

// A list row that shows the record at its position in a table, and nothing once the table has shrunk past it.
template <class Record>
class RecordCell : public common::DynamicHeightCell {
 public:
  RecordCell(CompanyGame& game, const Table<Record>& table) : game_(game), table_(table) {}

  void draw() final {
    const auto record = table_.get_nth(rowNumber);
    set_shown(record != nullptr);
    if (record) fill(*record);
  }

  void tap() final {
    if (const auto record = table_.get_nth(rowNumber)) click(*record);
  }

 protected:
  virtual void fill(const Record& record) = 0;
  virtual void click(Record& /*record*/) {}

  // Offers the row's record to the scene's list pop-up host, under a handler that no layout has to use.
  void bind_show_popup() { bind_show_popup(game_.state.temp_bool); }
  // The same for a host that has a request flag of its own.
  void bind_show_popup(bool& request) {
    mark_unbound(bind("show_popup", [this, &request] {
      if (!table_.has_position(rowNumber)) return;
      game_.state.temp = table_.nth_id(rowNumber);
      request = true;
    }));
  }

  CompanyGame& game_;

 private:
  const Table<Record>& table_;
};

// Shows one `Cell(game, table)` for each record. The table must outlive the list.
template <class Cell, class Record>
void open_table(engine::ListView& list, float row_height, CompanyGame& game, const Table<Record>& table) {
  common::open_list<Cell>(list, table.size(), row_height, game, table);
}

// The same after a sort of the table that the list shows: its rows stay and show their new records, unless it holds
// other records now.
template <class Cell, class Record>
void show_sorted(engine::ListView& list, float row_height, CompanyGame& game, const Table<Record>& table) {
  if (list.is_open() && list.rows() == static_cast<int>(table.size())) {
    list.reorder();
  } else {
    open_table<Cell>(list, row_height, game, table);
  }
}

}  // namespace company
