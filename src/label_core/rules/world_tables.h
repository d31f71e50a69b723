#pragma once

#include "label_core/label_game.h"

// The staff pools, the studio shop and the fixed tables of a new game.
namespace label {

void Create_Employers(LabelGame& game);    // sound engineers
void CreateEmployerList(LabelGame& game);  // specialist candidates
void Create_Mikrofony(LabelGame& game);    // microphones, monitors and mixers
void CreateAchiv(LabelGame& game);
void Create_Zadania(LabelGame& game);
void Create_ZadaniaForRecordStudio(LabelGame& game);
void Create_patronages(LabelGame& game);
void Create_VideoTypes(LabelGame& game);

}  // namespace label
