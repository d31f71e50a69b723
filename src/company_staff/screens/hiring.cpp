/*
 * Runs the labour market, a plain direct hire and a staff list. The market keeps its own table of
 * candidates for the chosen job, apart from `free_employers`, so a hire has to be removed from
 * both. A tap stores the candidate's id and opens a card, and the hire button then acts on that
 * id.
 */
#include "company_staff/screens/hiring.h"

#include <algorithm>
#include <utility>

#include "company_core/screens/sort_bar.h"
#include "company_staff/rules/personnel.h"

namespace company {
namespace {

constexpr float kCandidateRowHeight = 90;

class DynamicHeightCell_my_employers final : public RecordCell<Employers> {
 public:
  explicit DynamicHeightCell_my_employers(CompanyGame& game) : RecordCell(game, game.state.my_employers) {}

 private:
  void fill(const Employers& person) override {
    logo.set(job_sprite(person.job));
    m_rowNumberText.set(person.name);
    skill_text.set(std::to_string(person.skill));
  }
  // Only marks the person in `temp`; no popup is requested.
  void click(Employers& person) override { game_.state.temp = person.id; }

  engine::Image logo{this, "logo"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Text skill_text{this, "skill_text"};
};

}  // namespace

Employer_Instiate::Employer_Instiate(CompanyGame& game) : Controller("Hiring"), game_(game) {
  // The handler must be stored before instiate_renew() runs at the end, since that calls
  // clear_choice() through this pointer.
  sorting_ = &bind_sort(*this, "employer_sort", descending, [this](int column) {
    employer_sort(descending, column, candidates_.people);
    instiate_employers();
  });
  bind("exit", [this] { card.hide(); });
  bind("zatrudnij", &Employer_Instiate::zatrudnij);
  candidates_.choose = [this](int id) {
    candidates_.id = id;
    card.set(game_, candidates_.chosen().get(), " ");
    card.show();
  };
  instiate_renew();
}

void Employer_Instiate::zatrudnij() {
  card.hide();
  // info_show makes the hire as well as the text, and the text is shown for a refusal too. Whether
  // it worked is read from the market on the next line.
  pop_info.tell("PRACOWNICY", info_show(game_.state, candidates_.chosen()));
  if (!game_.state.free_employers.contains(candidates_.id)) keep_place_without(candidates_.id);
}

// The list keeps its order and shows the row that the hired candidate leaves, as the player left it.
void Employer_Instiate::keep_place_without(int hired) {
  // The row must be found before the removal. Afterwards the same number means the next candidate;
  // if the last of ten, row 9, was hired, the list shows row 8.
  int row = 0;
  while (row < candidates_.people.size() && candidates_.people.nth_id(row) != hired) ++row;
  candidates_.people.remove(hired);
  instiate_employers();
  if (!candidates_.people.empty()) list.bring_into_view(std::min(row, candidates_.people.size() - 1));
}

void Employer_Instiate::update() {
  // Clearing the flag while reading it makes one request cause one rebuild.
  if (std::exchange(game_.requests.Employer_Instiate.reconnect, false)) instiate_renew();
}

void Employer_Instiate::instiate_renew() {
  candidates_.people = staff_of_job(game_.state.free_employers, jobs.job());
  // The fresh table comes in market order, so a sort column still marked as chosen would be
  // misleading.
  sorting_->clear_choice();
  instiate_employers();
}

void Employer_Instiate::instiate_employers() { candidates_.open(list, kCandidateRowHeight, game_); }

DirectHire::DirectHire(CompanyGame& game) : Controller("DirectHire"), game_(game) {
  bind("accept_popup", &DirectHire::accept_popup);
  bind("hide_popup", &DirectHire::hide_popup);
  candidates_.people = game.state.free_employers;
  candidates_.choose = [this](int id) {
    game_.state.temp = id;
    show_popup();
  };
  candidates_.open(list, kCandidateRowHeight, game);
}

void DirectHire::show_popup() {
  // `temp` must be the id of a listed candidate, as the record is dereferenced unchecked.
  const Employers& candidate = *candidates_.people.at(game_.state.temp);
  name.set(candidate.name);
  skill.set(std::to_string(candidate.skill));
  salary.set(std::to_string(candidate.salary));
  popup.show();
}

void DirectHire::accept_popup() {
  hide_popup();
  // The record is taken from this screen's own table, so it does not depend on the market entry
  // removed next.
  add(game_.state.my_employers, candidates_.people.at(game_.state.temp));
  game_.state.free_employers.remove(game_.state.temp);
  load_scene("Employers");
}

DynamicHeightTableViewController_myemployers::DynamicHeightTableViewController_myemployers(CompanyGame& game,
                                                                                           int m_numRows)
    : Controller("StaffRoll") {
  // The caller sets the number of rows, while the cells read `my_employers`.
  common::open_list<DynamicHeightCell_my_employers>(list, m_numRows, kCandidateRowHeight, game);
}

}  // namespace company
