#pragma once

#include <string>

#include "company_core/records/types.h"

namespace company {

// A bank's offer, which becomes the player's loan when it is taken.
struct Credit {
  int id = 0;
  std::string name;
  int max_ilosc = 0;       // amount, in units of 5,000
  int oprocentowanie = 0;  // interest in per cent
  int ilosc_rat = 0;       // number of instalments
  int time_to_end_repayment = 0;
  Money pozyczono = 0;  // debt when taken, interest included
  Money pozostalo = 0;  // debt remaining

  Money amount() const { return Money{max_ilosc} * 5'000; }
  Money rata_count() const;  // monthly instalment

  template <class A>
  void serialize(A& a) {
    a(id, name, max_ilosc, oprocentowanie, ilosc_rat, time_to_end_repayment, pozyczono, pozostalo);
  }
};

// The accounts of one calendar year.
struct Year {
  int id = 0;
  int name = 0;  // the calendar year
  Money income_from_sales = 0;
  Money income_other = 0;
  Money salary = 0;
  Money fixed_costs = 0;
  Money repayment_loan = 0;
  Money other_costs = 0;
  Count sold = 0;

  Money costs_count() const { return salary + fixed_costs + repayment_loan + other_costs; }
  Money income_count() const { return income_from_sales + income_other; }
  Money profit_count() const { return income_count() - costs_count(); }

  template <class A>
  void serialize(A& a) {
    a(id, name, income_from_sales, income_other, salary, fixed_costs, repayment_loan, other_costs, sold);
  }
};

}  // namespace company
