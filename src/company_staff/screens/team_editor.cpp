/*
 * Creates and changes teams on a draft, and lists the player's teams. Opening the editor, empty or
 * from a tapped row, makes a new TeamDraft; choosing and removing members work on that draft
 * alone, and each change redraws the seats. Accepting puts the name and logo into the draft before
 * its accept is called. A new team also raises a renew flag in the game's requests, which the team
 * list takes up in its update to build its rows again.
 */
#include "company_staff/screens/team_editor.h"

#include <algorithm>
#include <utility>

#include "company_core/screens/game_box.h"

namespace company {
namespace {

constexpr std::int64_t kLastLogo = 100;
constexpr Money kCostPerHead = 2'000;

class DynamicHeightCell_teams final : public RecordCell<Teams> {
 public:
  DynamicHeightCell_teams(CompanyGame& game, assign_person& editor)
      : RecordCell(game, game.state.my_teams), editor_(editor) {}

 private:
  void fill(const Teams& team) override {
    logo.set(logo_sprite(team.logo));
    m_rowNumberText.set(team.name);
    skill_text.set(team.best_employer());
    level.set(star_sprite(team.umiejetnosci_to_star()));
    speed.set(star_sprite(team.szybkosc_to_star()));
    koszt.set(game_.amount(team.koszt()));
  }
  void click(Teams& team) override { editor_.load_team_to_temp(team); }

  assign_person& editor_;
  engine::Image logo{this, "logo"};
  engine::Text m_rowNumberText{this, "m_rowNumberText"};
  engine::Text skill_text{this, "skill_text"};
  engine::Image level{this, "level"};
  engine::Image speed{this, "speed"};
  engine::Text koszt{this, "koszt"};
};

}  // namespace

ChangeImage::ChangeImage(Group* owner, std::string name) : Group(owner, std::move(name)) {
  next_ = &bind("change_image_next", [this] { show_logo(i + 1); });
  back_ = &bind("change_image_back", [this] { show_logo(i - 1); });
  // Both handlers must be stored before this call, since show_logo uses them.
  show_logo(i);
}

void ChangeImage::show_logo(std::int64_t number) {
  // Numbers outside the range stop at its ends: 0 becomes 1 and 101 becomes 100. At either end the
  // button leading further is switched off.
  i = std::clamp<std::int64_t>(number, 1, kLastLogo);
  logo.set("Loga/", i);
  back_->set_available(i > 1);
  next_->set_available(i < kLastLogo);
}

assign_person::assign_person(CompanyGame& game) : Controller("TeamEditor"), game_(game) {
  bind("show_popup_employers", &assign_person::show_popup_employers);
  bind("accept_change_person", &assign_person::ChangePerson);
  bind("hide_popup_employers", [this] { picker.hide(); });
  bind("delete_employer", &assign_person::delete_employer);
  bind("accept_popup_add_team", &assign_person::accept_popup_add_team);
  bind("hide_popup_add_team", &assign_person::hide_popup_add_team);
  team_name.set(Teams().name);
}

// The name and the logo stay as they were last shown.
void assign_person::show_teams_popup() {
  draft_ = std::make_unique<TeamDraft>(game_.state);
  show_seats();
}

void assign_person::load_team_to_temp(const Teams& team) {
  draft_ = std::make_unique<TeamDraft>(game_.state, team);
  team_name.set(team.name);
  // A logo text that is not a number falls back to 1, and show_logo clamps one that is out of
  // range.
  logo.show_logo(engine::parse_integer(team.logo).value_or(1));
  show_seats();
}

void assign_person::show_popup_employers(int slot) {
  // Remembered for ChangePerson, which is told no slot when the player accepts.
  slot_ = static_cast<std::size_t>(slot);
  candidates_.people = draft_->candidates(slot_);
  if (candidates_.people.empty()) {
    no_employers_popup.tell("PRACOWNICY", "Brak wolnych pracowników na to stanowisko.");
    // Returning here means that the picker is not opened without candidates, on which ChangePerson
    // relies.
    return;
  }
  candidates_.open(list, 50, game_);
  picker.show();
}

void assign_person::ChangePerson() {
  picker.hide();
  // The picker opens with its first candidate selected and a tap can only choose another, so this
  // is a real person. It must not be null, as show_seats dereferences each member.
  draft_->team.members.at(slot_) = candidates_.chosen();
  show_seats();
}

void assign_person::delete_employer(int slot) {
  draft_->delete_employer(static_cast<std::size_t>(slot));
  show_seats();
}

void assign_person::accept_popup_add_team() {
  editor.hide();
  draft_->team.name = team_name.get();
  draft_->team.logo = logo.chosen();
  // Asked before accept, because afterwards the team may already be among the player's teams.
  const bool is_new = !game_.state.my_teams.contains(draft_->team.id);
  draft_->accept();
  if (is_new) game_.requests.TeamsNew_Controller.renew = true;
}

void assign_person::update() {
  if (picker.shown()) select_person.set(game_, candidates_.chosen().get());
}

void assign_person::show_seats() {
  editor.show();
  for (std::size_t slot = 0; slot < kTeamSlots; ++slot) {
    // Seats that are not open are filled as well and only hidden, so the draft needs a member in
    // each of the kTeamSlots places.
    const Employers& member = *draft_->team.members.at(slot);
    Seat& seat = seats[static_cast<int>(slot)];
    seat.set_shown(slot < draft_->open_slots());
    seat.name.set(member.name);
    seat.remove.set_interactable(game_.state.my_employers.contains(member.id));
    if (slot < kFirstSpecialistSlot) {
      // In these first seats skill holds a head count, not a grade. A count of 3 with a salary of
      // 500 costs 3 * 2000 + 500 = 6500.
      seat.salary.set("Liczba pracowników:  " + std::to_string(member.skill));
      seat.skill.set("Koszt:  " + game_.amount(member.skill * kCostPerHead + member.salary, "  "));
    } else {
      seat.salary.set(game_.amount(member.salary, "  "));
      seat.stars.set(star_sprite(member.skill));
    }
  }
}

TeamsNew_Controller::TeamsNew_Controller(CompanyGame& game, assign_person& editor)
    : Controller("Teams"), game_(game), editor_(editor) {
  bind("show_teams_popup", [&editor] { editor.show_teams_popup(); });
  instiate_license();
}

void TeamsNew_Controller::update() {
  // exchange reads the flag and clears it in one step, so one request builds the list once and not
  // on each update.
  if (std::exchange(game_.requests.TeamsNew_Controller.renew, false)) instiate_license();
}

void TeamsNew_Controller::instiate_license() {
  common::open_list<DynamicHeightCell_teams>(list, game_.state.my_teams.size(), 90, game_, editor_);
}

}  // namespace company
