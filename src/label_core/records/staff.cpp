/*
 * Answers an Employeer's colour, title, name and bonus text from one fixed table of specialists.
 * The record stores just its type, level and selected flag, so a lookup goes from the type to a
 * table row and, for a bonus, on to the text of the level. A kind or level outside the table gives
 * a transparent colour or empty text, not an error.
 */
#include "label_core/records/staff.h"

#include <string_view>
#include <utility>

#include "engine/random.h"
#include "label_core/records/table.h"

namespace label {
namespace {

struct Specialist {
  engine::Color color{0, 0, 0, 0};
  std::string_view title;
  std::string_view name;
  std::array<std::string_view, 5> bonuses;
};

// Rows follow SpecialistKind from kFinancesSpecialist on, and the bonuses run from level 1 to 5. A
// save holds the type number, so reordering the rows would turn saved specialists into others.
constexpr std::array kSpecialists{
    Specialist{{0, 0, 0, 255},
               "FINANCES SPECIALIST",
               "Miriam Ledwell",
               {"TAX: -10%", "TAX: -20%", "TAX: -30%", "TAX: -40%", "TAX: -50%"}},
    Specialist{{90, 0, 106, 255},
               "MARKETING SPECIALIST",
               "Dorian Voskett",
               {"SUBSCRIPTIONS: +15%", "ALBUM POPULARITY: +20%", "PREORDER: +20%", "PREORDER: +30%", "PREORDER: +40%"}},
    Specialist{{4, 140, 0, 255},
               "MANAGEMENT SPECIALIST",
               "Adaeze Thornquist",
               {"GOLDEN TIME COST: -10%", "GOLDEN TIME LENGTH: +10%", "GOLDEN TIME LENGTH: +20%",
                "GOLDEN TIME COST: -20%", "GOLDEN TIME LENGTH: +30%"}},
    Specialist{
        {0, 67, 101, 255},
        "RECORD SPECIALIST",
        "Tobias Renmark",
        {"ALBUM RATING: +5", "ALBUM RATING: +10", "ALBUM RATING: +15", "ALBUM RATING: +20", "ALBUM RATING: +25"}},
    Specialist{
        {180, 0, 14, 255},
        "VIDEO SPECIALIST",
        "Noemi Calloran",
        {"VIDEO RATING: +5", "VIDEO RATING: +10", "VIDEO RATING: +15", "VIDEO RATING: +20", "VIDEO RATING: +25"}},
};

// Kinds count from 1: kRecordSpecialist, 4, reads index 3, while kNoSpecialist reads index -1 and
// gets a default Specialist.
Specialist specialist(int kind) { return entry_or(kSpecialists, kind - 1); }

}  // namespace

// Unlike a default CEO, this one starts with an empty name and no star, so the caller has to set
// the name.
CEO::CEO(int n_negotiate, int n_marketing, int n_managment)
    : name(), star(0), negotiate(n_negotiate), marketing(n_marketing), managment(n_managment) {}

engine::Color Employeer::TypeToColor() const { return specialist(type).color; }
std::string Employeer::TypeToString() const { return std::string(specialist(type).title); }
std::string Employeer::NameToString() const { return std::string(specialist(type).name); }

std::string Employeer::SkillReturn(int at_level) const {
  return std::string(entry_or(specialist(type).bonuses, at_level - 1));
}

Director::Director(engine::Random& random, std::string name2, int skill1q, int skill21q, Money cost2)
    : use(true),
      name(std::move(name2)),
      skill1(random.below(1, skill1q)),
      skill2(random.below(1, skill21q)),
      cost(cost2) {}

}  // namespace label
