/*
 * Declares the team editor, the logo browser inside it and the list of teams that opens it. The
 * list and its rows hold the editor by reference, so the editor must outlive them. Changes gather
 * in a draft that the editor owns, and an opened editor always has one.
 */
#pragma once

#include <memory>

#include "company_core/screens/question.h"
#include "company_staff/rules/team_draft.h"
#include "company_staff/screens/staff_widgets.h"
#include "engine/controller.h"

namespace company {

// The logo browser.
class ChangeImage final : public engine::Group {
 public:
  ChangeImage(Group* owner, std::string name);

  void show_logo(std::int64_t number);
  // Given as text because a team stores its logo number that way; load_team_to_temp parses it
  // back.
  std::string chosen() const { return std::to_string(i); }

 private:
  // Stays within the range that show_logo clamps to.
  std::int64_t i = 1;
  engine::Image logo{this, "logo"};
  // Null only until the constructor has bound the two actions; show_logo must not run before that.
  engine::Handler* next_ = nullptr;
  engine::Handler* back_ = nullptr;
};

// The team editor with its member picker.
class assign_person final : public engine::Controller {
 public:
  explicit assign_person(CompanyGame& game);

  void show_teams_popup();
  void load_team_to_temp(const Teams& team);
  void show_popup_employers(int slot);
  void ChangePerson();
  void delete_employer(int slot);
  void accept_popup_add_team();
  void hide_popup_add_team() { editor.hide(); }

 private:
  struct Seat : engine::Group {
    using Group::Group;

    engine::Text name{this, "name"};
    engine::Text salary{this, "salary"};  // of the first three seats, the head count
    engine::Text skill{this, "skill"};    // and their cost
    engine::Image stars{this, "stars"};   // of a specialist
    engine::Button remove{this, "remove"};
  };

  void update() override;
  void show_seats();

  CompanyGame& game_;
  std::unique_ptr<TeamDraft> draft_;  // set whenever the editor is shown
  // The seat for which the picker was last opened, and the one that ChangePerson fills.
  std::size_t slot_ = 0;
  // A list of its own, replaced each time the picker is asked for.
  StaffSelection candidates_;

  engine::Panel editor{this, "editor", engine::kHidden};
  engine::InputField team_name{this, "team_name"};
  ChangeImage logo{this, "logo"};
  engine::Array<Seat> seats{this, "seats", kTeamSlots};
  engine::Panel picker{this, "picker", engine::kHidden};
  engine::ListView list{this, "list"};
  Employer_info select_person{this, "select_person"};
  Question no_employers_popup{this, "no_employers_popup"};
};

// The player's teams.
class TeamsNew_Controller final : public engine::Controller {
 public:
  TeamsNew_Controller(CompanyGame& game, assign_person& editor);

 private:
  void update() override;
  void instiate_license();

  CompanyGame& game_;
  assign_person& editor_;
  engine::ListView list{this, "list"};
};

}  // namespace company
