#pragma once

#include <string>

namespace common {

// One member of staff: an employee, candidate or director of the game company, or a label's sound engineer.
struct Employers {
  Employers() = default;
  // The id comes from the counter of whichever game owns the record.
  Employers(int n_id, std::string n_name, int n_skill, int n_salary, int n_speed, int n_job, int Nspecjalnosc);

  int id = 0;
  std::string name = "N/A";
  int skill = 0;
  int speed = 0;
  int salary = 0;    // monthly at the company, a one-off fee at the label
  bool free = true;  // belongs to no team
  int period_fire = 0;
  int job = 0;  // the post at the company, the genre at the label
  int team_id = 0;
  int specjalnosc = 0;    // speciality
  int licz = 0;           // rounds since a director last acted
  bool selected = false;  // highlighted in a studio's engineer list

  template <class A>
  void serialize(A& a) {
    a(id, name, skill, speed, salary, free, period_fire, job, team_id, specjalnosc, licz, selected);
  }
};

}  // namespace common
