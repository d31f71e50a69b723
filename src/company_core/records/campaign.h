#pragma once

#include <string>

#include "company_core/records/types.h"

namespace common {
class Numbers;
}

namespace company {

enum Requirement : int { kPlayToTheEnd, kThreeGoals, kNoRequirement };

// A campaign, or the settings of a free game.
struct Kampania {
  int id = 0;
  std::string name = "NAZWA";
  std::string company_name;
  std::string company_logo;
  Money money = 0;
  int level_company = 1;
  int skill = 0;                  // difficulty, 0 to 4
  int wymagania = kPlayToTheEnd;  // a `Requirement`
  Money w1 = 0;                   // goal: capital
  Count w2 = 0;                   // goal: fans
  int w3 = 0;                     // goal: level of the design department
  bool odblock = false;           // unlocked

  std::string wymagania_to_text_start() const;
  std::string wymagania_to_text(const GameManager& state, const common::Numbers& numbers) const;
  bool goals_reached(const GameManager& state) const;

  template <class A>
  void serialize(A& a) {
    a(id, name, company_name, company_logo, money, level_company, skill, wymagania, w1, w2, w3, odblock);
  }
};

}  // namespace company
