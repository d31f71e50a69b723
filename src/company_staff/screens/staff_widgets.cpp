/*
 * Fills the staff rows, the person card and the job tabs, and sorts staff lists. StaffSelection
 * passes its own id and callback to the rows it opens, so a tap writes the same id that the rows
 * mark and that chosen() looks up.
 */
#include "company_staff/screens/staff_widgets.h"

#include "company_core/screens/game_box.h"

namespace company {
namespace {

enum StaffColumn : int { kName, kSkill, kSpeed, kSalary };

}  // namespace

std::string job_sprite(int job) {
  // The job number is the index. A number outside 0 to 5 makes at() throw std::out_of_range.
  constexpr std::array kByJob{"message/employer", "message/programmer", "message/designer",
                              "message/muzyk",    "message/employer",   "message/director"};
  return kByJob.at(static_cast<std::size_t>(job));
}

void employer_sort(SortToggle& toggle, int column, Table<Employers>& people) {
  if (column == kName) toggle.sort(kByName, people);
  if (column == kSkill) toggle.sort(&Employers::skill, people);
  if (column == kSpeed) toggle.sort(&Employers::speed, people);
  if (column == kSalary) toggle.sort(&Employers::salary, people);
}

void StaffRow::fill(const Employers& person) {
  logo.set(job_sprite(person.job));
  m_rowNumberText.set(person.name);
  quality.set(star_sprite(person.skill));
  speed.set(star_sprite(person.speed));
  salary.set(game_.amount(person.salary, "  "));
  mark.set_shown(person.id == selected_id_);
}

void StaffSelection::open(engine::ListView& list, float row_height, CompanyGame& game) {
  id = people.empty() ? 0 : people.nth_id(0);
  // StaffRow keeps references to id and choose, so this selection must stay where it is for as
  // long as the rows exist.
  common::open_list<StaffRow>(list, people.size(), row_height, game, people, id, choose);
}

void Employer_info::set(const CompanyGame& game, const Employers* person, std::string_view gap) {
  if (person == nullptr) {
    const Employers nobody(0, "N/A", 1, 0, 1, kNoJob, 0);
    set(game, &nobody);
    salary.set("N/A");
    Team.set("N/A");
    return;
  }
  const auto team = game.state.teams.get(person->team_id);
  logo.set(job_sprite(person->job));
  name.set(person->name);
  salary.set("Wynagrodzenie: " + game.amount(person->salary, gap));
  skill.set(star_sprite(person->skill));
  speed.set(star_sprite(person->speed));
  spec.set(sprite_specjalnosc(*person));
  Team.set(team ? "Zespół:  " + team->name : "Specjalność: " + company::spec(*person));
}

JobTabs::JobTabs(Group* owner, std::string name, std::function<void()> on_choice) : Group(owner, std::move(name)) {
  bind("show_job", [this, on_choice = std::move(on_choice)](int job) {
    // The job is stored before the callback, which may read it through job().
    select(job);
    on_choice();
  });
  select(kProgrammer);
}

void JobTabs::select(int job) {
  job_ = job;
  // Tab 0 belongs to kProgrammer, so tab index + kProgrammer lights up. A job without a tab leaves
  // all of them unlit.
  for (int index = 0; index < tabs.size(); ++index) tabs[index].set_selected(index + kProgrammer == job);
}

}  // namespace company
