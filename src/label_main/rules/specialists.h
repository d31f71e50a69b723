#pragma once

#include <string>

#include "label_core/label_game.h"

// Hiring a specialist and raising one's level each cost an employee point.
namespace label {

inline constexpr int kSpecialistKinds = 5;
inline constexpr int kTopSpecialistLevel = 5;

// Opens the message box when no point is left.
bool require_employee_point(LabelGame& game);

bool is_candidate_free(const LabelGame& game, int kind);
// Puts the candidate into the first free slot. False when that candidate is hired already or no point is left.
bool hire_specialist(LabelGame& game, int kind);

// Raises the specialist of a slot (from 0) by a level, or says in the message box why not.
bool train_specialist(LabelGame& game, int slot);
// What a specialist says on reaching the present level, which is 2 or more.
std::string specialist_quote(const LabelGame& game, const Employeer& specialist);

}  // namespace label
