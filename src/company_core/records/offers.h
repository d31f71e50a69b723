#pragma once

#include <string>

#include "company_core/records/types.h"

namespace company {

// The stars of the best headquarters; the cities have one star more each, from 1.
inline constexpr int kTopHeadquartersStar = 10;

// A city that the company can have its headquarters in.
struct Siedziba_class {
  int id = 0;
  std::string place;
  int star = 0;
  Money cost = 0;  // monthly

  template <class A>
  void serialize(A& a) {
    a(id, place, star, cost);
  }
};

// An advertising agency.
struct Reklama {
  int id = 0;
  std::string name = "NAZWA";
  Money cost = 0;
  int level = 0;
  bool selected = false;

  template <class A>
  void serialize(A& a) {
    a(id, name, cost, level, selected);
  }
};

}  // namespace company
