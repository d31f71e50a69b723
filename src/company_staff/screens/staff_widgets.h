#pragma once

#include "company_core/records/sorting.h"
#include "company_core/screens/record_cell.h"

namespace company {

std::string job_sprite(int job);

// The columns of every staff list.
void employer_sort(SortToggle& toggle, int column, Table<Employers>& people);

// One row of a staff list. A tap makes it the list's selection, which StaffRow.qml marks.
class StaffRow final : public RecordCell<Employers> {
 public:
  using Choose = std::function<void(int id)>;

  StaffRow(CompanyGame& game, const Table<Employers>& table, const int& selected_id, const Choose& choose)
      : RecordCell(game, table), selected_id_(selected_id), choose_(choose) {
    bind_show_popup(game.requests.popup.show_hide_popup);
  }

 private:
  void fill(const Employers& person) override;
  void click(Employers& person) override { choose_(person.id); }

  const int& selected_id_;
  const Choose& choose_;
  engine::Image logo{this, "logo"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Image quality{this, "quality"};
  engine::Image speed{this, "speed"};
  engine::Text salary{this, "salary"};
  engine::Panel mark{this, "mark"};
};

// Some people in a list, and the one chosen among them.
struct StaffSelection {
  // Shows `people` and selects the first.
  void open(engine::ListView& list, float row_height, CompanyGame& game);
  std::shared_ptr<Employers> chosen() const { return people.get(id); }

  Table<Employers> people;
  int id = 0;
  StaffRow::Choose choose = [this](int tapped) { id = tapped; };
};

// A person's details, which PersonCard.qml draws.
class Employer_info final : public engine::Group {
 public:
  using Group::Group;

  // Nobody shows as "N/A". `gap` stands between the salary and its currency.
  void set(const CompanyGame& game, const Employers* person, std::string_view gap = "  ");

 private:
  engine::Image logo{this, "logo"};
  engine::Text name{this, "name"};
  engine::Text salary{this, "salary"};
  engine::Text Team{this, "Team"};  // or the speciality of someone without a team
  engine::Image skill{this, "skill"};
  engine::Image speed{this, "speed"};
  engine::Image spec{this, "spec"};
};

// The five job tabs, which JobTabs.qml draws.
class JobTabs final : public engine::Group {
 public:
  JobTabs(Group* owner, std::string name, std::function<void()> on_choice);

  void select(int job);
  int job() const { return job_; }

 private:
  int job_ = kProgrammer;
  engine::Array<engine::Button> tabs{this, "tabs", kDirector};
};

}  // namespace company
