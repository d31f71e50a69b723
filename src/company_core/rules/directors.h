#pragma once

#include "company_core/company_game.h"

namespace company {

// Lets every director act whose turn has come.
void directors_method(CompanyGame& game);

// One action of a director, chosen by speciality.
void director_dzialanie(CompanyGame& game, const Employers& director);

// Now and then a large company without a proper board loses a tenth of its fans and cash.
void empty_directors(CompanyGame& game);

}  // namespace company
