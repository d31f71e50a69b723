#pragma once

#include "company_core/screens/question.h"
#include "company_staff/screens/staff_widgets.h"
#include "engine/controller.h"

namespace company {

// What the tabs of the management panel share.
struct Desk {
  CompanyGame& game;
  SortToggle& descending;
  Question& dialog;
};

// The accounts of this year and of up to two before it.
class FinanceTab final : public engine::Controller {
 public:
  explicit FinanceTab(Desk desk) : Controller("FinanceTab"), game_(desk.game) {}

  void open();

 private:
  struct Finance : engine::Group {
    using Group::Group;
    void set(const CompanyGame& game, const Year& year);

    engine::Text year_text{this, "year_text"};
    engine::Array<engine::Text> lines{this, "lines", 9};
  };

  CompanyGame& game_;
  engine::Array<Finance> columns{this, "columns", 3, engine::kHidden};
};

// The sums of the player's released games, over all years or over one.
class sprzedaz final : public engine::Controller {
 public:
  explicit sprzedaz(Desk desk);

  void open() { show_choice(0); }

 private:
  void show_choice(int number);
  void best_game_sort();
  void ustaw_napisy();
  void instiate_gaming();

  Desk desk_;
  int list_number = 0;  // 0 for all years, then one for each year from the first
  Table<Game> games_;
  engine::Text time{this, "time"};
  engine::Array<engine::Text> sums{this, "sums", 7};
  engine::Array<engine::Text> best{this, "best", 3};
  engine::ListView list{this, "list"};
};

class StaffTab final : public engine::Controller {
 public:
  explicit StaffTab(Desk desk);

  void open();
  void employer_szkolenie();  // train
  void employer_zwolnij();    // fire

 private:
  // With nobody chosen there is no one to fire, so the button says so by being off.
  void update() override {
    const auto person = staff_.chosen();
    details.set(desk_.game, person.get());
    fire_button.set_interactable(person != nullptr);
  }
  void show_job();
  void pokaz_pracownicy();

  Desk desk_;
  engine::Handler* sorting_ = nullptr;
  StaffSelection staff_;
  JobTabs jobs{this, "jobs", [this] { show_job(); }};
  engine::ListView list{this, "list"};
  Employer_info details{this, "details"};
  engine::Button fire_button{this, "fire_button"};
};

// The offers, or the player's own loans.
class Bank final : public engine::Controller {
 public:
  explicit Bank(Desk desk);

  void open(bool own_loans);
  void get_credit();

 private:
  enum Column : int { kName, kRate, kTerm };

  void update() override;
  Table<Credit>& loans() const;
  void credit_sort(int column);
  void ask_to_take();
  void ask_to_repay();

  Desk desk_;
  int selected_id_ = 0;
  engine::Button offers{this, "offers"};
  engine::Button own{this, "own"};
  engine::ListView list{this, "list"};
  engine::Array<engine::Text> lines{this, "lines", 5};
  engine::Button credit_text_button{this, "credit_text_button"};
};

// The board: the departments' levels and the directors.
class zarzad final : public engine::Controller {
 public:
  explicit zarzad(Desk desk) : Controller("BoardTab"), game_(desk.game) {}

  void open();

 private:
  struct Department : engine::Group {
    using Group::Group;

    engine::Image icon{this, "icon"};
    engine::Text label{this, "label"};
    engine::Image level{this, "level"};
  };
  struct DirectorCard : engine::Group {
    using Group::Group;

    engine::Text header{this, "header"};
    engine::Text name{this, "name"};
    engine::Text salary{this, "salary"};
    engine::Image skill{this, "skill"};
    engine::Text spec{this, "spec"};
    engine::Image spec_sprite{this, "spec_sprite"};
  };

  CompanyGame& game_;
  engine::Image company_logo{this, "company_logo"};
  engine::Text company_text{this, "company_text"};
  engine::Array<Department> departments{this, "departments", 6};
  engine::Array<DirectorCard> directors{this, "directors", 4};
};

}  // namespace company
