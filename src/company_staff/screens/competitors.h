#pragma once

#include "company_core/records/sorting.h"
#include "company_core/screens/cover_shelf.h"
#include "company_core/screens/question.h"
#include "engine/controller.h"

namespace company {

// A year from the first to the current one, with arrows that wrap. YearPicker.qml draws it.
class YearPicker final : public engine::Group {
 public:
  YearPicker(Group* owner, std::string name, const GameManager& state, std::function<void()> on_change);

  int year() const { return year_; }
  void next_year() { choose(year_ < state_.actual_year ? year_ + 1 : kFirstYear); }
  void back_year() { choose(year_ > kFirstYear ? year_ - 1 : state_.actual_year); }
  void choose(int year);

 private:
  const GameManager& state_;
  std::function<void()> on_change_;
  int year_ = kFirstYear;
  engine::Text select_year{this, "select_year"};
};

// The yearly chart of all companies' games.
class boxoffice_internal_controller final : public engine::Controller {
 public:
  explicit boxoffice_internal_controller(CompanyGame& game);

 private:
  static constexpr int kGameIncome = kGameProfit + 1;

  void games_to_instiate();
  void instiate_list();

  CompanyGame& game_;
  Table<Game> games_;
  SortToggle descending{SortToggle::kAscending};
  YearPicker years{this, "years", game_.state, [this] { games_to_instiate(); }};
  engine::ListView list{this, "list"};
};

// The ranking of the companies.
class company_boxoffice_internal_controller final : public engine::Controller {
 public:
  explicit company_boxoffice_internal_controller(CompanyGame& game);

 private:
  enum Column : int { kName, kSold, kIncome, kGames };

  void games_to_instiate();
  void sort(int column);
  void instiate_list();

  CompanyGame& game_;
  Table<Company> companies_;
  SortToggle descending{SortToggle::kDescending};
  YearPicker years{this, "years", game_.state, [this] { games_to_instiate(); }};
  engine::ListView list{this, "list"};
};

// The card of company `temp`.
class popup_company_info_internal final : public engine::Controller {
 public:
  explicit popup_company_info_internal(CompanyGame& game);

  // Offers licence `temp`, if there is one. No control calls it: under this card `temp` is a company's id.
  void click_buy();

 private:
  void create_view_license();

  CompanyGame& game_;
  Company& company_;
  SortToggle descending{SortToggle::kDescending};
  engine::Text company_name1{this, "company_name1"};
  engine::Image company_logo{this, "company_logo"};
  engine::Array<engine::Text> lines{this, "lines", 3};
  CoverShelf covers{this, "covers", game_};
  engine::ListView list{this, "list"};
  Question popup_info_yes_no{this, "popup_info_yes_no"};
};

}  // namespace company
