/*
 * Fills a staff record; salary comes before speed in the parameters, so a swapped pair still
 * compiles.
 */
#include "common/employers.h"

#include <utility>

namespace common {

Employers::Employers(int n_id, std::string n_name, int n_skill, int n_salary, int n_speed, int n_job, int Nspecjalnosc)
    : id(n_id),
      name(std::move(n_name)),
      skill(n_skill),
      speed(n_speed),
      salary(n_salary),
      job(n_job),
      specjalnosc(Nspecjalnosc) {}

}  // namespace common
