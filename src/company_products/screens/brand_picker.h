#pragma once

#include "company_core/screens/record_cell.h"
#include "engine/controller.h"

namespace company {

inline constexpr float kPickerRowHeight = 40;

// A tap chooses the brand of the next project. PickerRow.qml draws it.
class DynamicHeightCell_brand final : public RecordCell<Brand> {
 public:
  DynamicHeightCell_brand(CompanyGame& game, const Table<Brand>& table);

 private:
  void fill(const Brand& brand) override;
  void click(Brand& brand) override;

  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Image quality{this, "quality"};
  engine::Panel mark{this, "mark"};
};

// The brand list outside the wizard, beside the staff; `temp_bool` opens it. No control leads to it.
class initialize_brand_creategame final : public engine::Controller {
 public:
  explicit initialize_brand_creategame(CompanyGame& game);

 private:
  void start() override;
  void update() override;

  CompanyGame& game_;
  Requests::ListHost& requests_;
  engine::Panel popup{this, "popup", engine::kHidden};
  engine::ListView brands{this, "brands"};
  engine::Panel teams_view{this, "teams_view"};
  engine::ListView staff{this, "staff"};
};

}  // namespace company
