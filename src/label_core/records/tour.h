#pragma once

#include <string>

#include "engine/links.h"
#include "label_core/records/basics.h"

namespace label {

// The world's regions, in the order of the label's branches.
enum Region : int { kAmerica = 0, kEurope, kAsia, kAfrica, kAustralia };

// One concert of the running tour.
struct Tour {
  std::string name;
  int capicity = 0;
  int round = 0;
  bool festival = false;

  template <class A>
  void serialize(A& a) {
    a(name, capicity, round, festival);
  }
};

// The running tour.
struct TourInfo {
  bool use = false;
  PlytaPtr plyta;  // unset before the first tour
  int capicity = 0;
  int world = kAmerica;
  int star = 0;
  Money income = 0;
  int end = 0;  // months on the road; the tour closes at 10
  int budgetstar = 0;

  template <class A>
  void serialize(A& a) {
    a(use, engine::link_if(use, plyta), capicity, world, star, income, end, budgetstar);
  }
};

}  // namespace label
