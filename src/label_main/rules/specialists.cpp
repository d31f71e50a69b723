#include "label_main/rules/specialists.h"

#include <algorithm>

namespace label {

bool require_employee_point(LabelGame& game) {
  if (game.label().EmployerPoints > 0) return true;
  game.show_message("You need employee points. Improve your headquarter to get new points.");
  return false;
}

bool is_candidate_free(const LabelGame& game, int kind) { return !game.state.EmployerList.at(kind - 1).selected; }

bool hire_specialist(LabelGame& game, int kind) {
  Wytwornia& label = game.label();
  if (label.EmployerPoints <= 0 || !is_candidate_free(game, kind)) return false;

  Employeer& candidate = game.state.EmployerList.at(kind - 1);
  candidate.selected = true;
  // The search leaves out the last slot, so that it ends there when the others are taken.
  *std::ranges::find(label.employee.begin(), label.employee.end() - 1, false, &Employeer::selected) = candidate;
  --label.EmployerPoints;
  return true;
}

bool train_specialist(LabelGame& game, int slot) {
  Employeer& specialist = game.label().employee.at(slot);
  if (!specialist.selected || !require_employee_point(game)) return false;
  if (specialist.level >= kTopSpecialistLevel) {
    game.show_message("Maximum Level");
    return false;
  }
  ++specialist.level;
  --game.label().EmployerPoints;
  return true;
}

std::string specialist_quote(const LabelGame& game, const Employeer& specialist) {
  // Each kind has a pair of lines for each of its four promotions.
  const int first = (specialist.type - 1) * 8 + (specialist.level - 2) * 2;
  return game.texts().line("ManagmentQuotes", first) + "\n\n" + game.texts().line("ManagmentQuotes", first + 1);
}

}  // namespace label
