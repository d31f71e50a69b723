#pragma once

#include "company_core/screens/question.h"
#include "company_staff/screens/staff_widgets.h"
#include "engine/controller.h"

namespace company {

// The labour market, with the candidate's card.
class Employer_Instiate final : public engine::Controller {
 public:
  explicit Employer_Instiate(CompanyGame& game);

  void zatrudnij();  // hire

 private:
  void update() override;
  void instiate_renew();
  void instiate_employers();
  void keep_place_without(int hired);

  CompanyGame& game_;
  SortToggle descending{SortToggle::kAscending};
  engine::Handler* sorting_ = nullptr;
  StaffSelection candidates_;
  JobTabs jobs{this, "jobs", [this] { instiate_renew(); }};
  engine::ListView list{this, "list"};
  Employer_info card{this, "card", engine::kHidden};
  Question pop_info{this, "pop_info"};
};

// Hires candidate `temp` without any of the market's rules. No control leads to its scene.
class DirectHire final : public engine::Controller {
 public:
  explicit DirectHire(CompanyGame& game);

  void show_popup();
  void accept_popup();
  void hide_popup() { popup.hide(); }

 private:
  CompanyGame& game_;
  StaffSelection candidates_;
  engine::ListView list{this, "list"};
  engine::Panel popup{this, "popup", engine::kHidden};
  engine::Text name{this, "name"};
  engine::Text skill{this, "skill"};
  engine::Text salary{this, "salary"};
};

// The first `m_numRows` of the company's staff; a tap makes one of them `temp`. No screen opens it.
class DynamicHeightTableViewController_myemployers final : public engine::Controller {
 public:
  DynamicHeightTableViewController_myemployers(CompanyGame& game, int m_numRows);

 private:
  engine::ListView list{this, "list"};
};

}  // namespace company
