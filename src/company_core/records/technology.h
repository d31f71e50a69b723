#pragma once

#include <string>

namespace company {

// An item of the research catalogue; it leaves the catalogue when it is finished.
struct Technology {
  int id = 0;
  std::string name;
  std::string description;
  std::string profit;  // the benefit, in words
  int category = 0;    // position in `kResearchAreas`
  int level = 0;       // offered once the company's level is above it
  int costs = 0;       // research points still missing
  int dzialanie = 0;   // effect code

  int months_left(int technology_level) const { return costs / technology_level; }
  std::string caption(int technology_level) const {
    return name + "   (" + std::to_string(months_left(technology_level)) + " Miesięcy)";
  }

  template <class A>
  void serialize(A& a) {
    a(id, name, description, profit, category, level, costs, dzialanie);
  }
};

}  // namespace company
