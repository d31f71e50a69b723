#pragma once

#include <array>

#include "label_core/label_game.h"

// What the artists of an album ask of the studio.
namespace label {

// In the order of the icons: the software, three device specialities, the sound engineer's genre and speciality.
inline constexpr int kRequirementCount = 6;
using RequirementsMet = std::array<bool, kRequirementCount>;

inline constexpr Money kAutomaticEquipmentFee = 100'000;

// Draws all requirements but the engineer's genre, which is the performer's.
void losuj_wymagania(Plyta& album, engine::Random& random);

// The specialities of the microphone, the monitors and the mixer; -1 for a missing device.
std::array<int, 3> studio_skill(const Studio& studio);
// A device meets one requirement at most.
RequirementsMet requirements_met(const Plyta& album, const Studio& studio);

// Fits the first studio's software and devices to the album, for a flat fee.
void StudioMake(LabelGame& game, const Plyta& album);

}  // namespace label
