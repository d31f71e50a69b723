/*
 * Turns an employee's speciality number into a display name and a picture path. Both public
 * functions go through speciality_of, so the name and the picture come from the same row of one
 * fixed list. A number outside the list gives empty strings.
 */
#include "company_core/records/staff.h"

#include <array>
#include <string_view>

namespace company {
namespace {

struct Speciality {
  std::string_view text;
  std::string_view sprite;
};

// A row's position plus one is the number stored in specjalnosc, so rows must keep their places,
// the repeated one included. Row 15 matches kMarketResearch.
constexpr auto kSpecialities = std::to_array<Speciality>({
    {"Platforma Windows", "platforms/PC"},
    {"Platformy mobilne", "platforms/MOBILE"},
    {"Platforma Xbox360", "platforms/XBOX360"},
    {"Platforma XboxOne", "platforms/XBOXONE"},
    {"Platforma PS3", "platforms/PS3"},
    {"Platforma PS4", "platforms/PS4"},
    {"Platforma Windows", "platforms/PC"},
    {"Gry samochodowe", "games_types/11"},
    {"Gry zręcznościowe", "games_types/13"},
    {"Gry edukacyjne", "games_types/7"},
    {"Gry FPS", "games_types/3"},
    {"Gry RPG", "games_types/4"},
    {"Gry sportowe", "games_types/5"},
    {"Gry sieciowe", "games_types/2"},
    {"Badania rynkowe", "message/marketing"},
    {"Obsługa klienta", "message/help"},
    {"Finanse", "message/cash"},
    {"Zarządzanie", "message/time"},
    {"Marketing", "message/brand"},
    {"Nowe technologie", "message/technology"},
});

Speciality speciality_of(const Employers& person) {
  // Numbers count from 1: 20 reads the last row, while 0 and 21 give two empty views.
  if (person.specjalnosc < 1 || person.specjalnosc > std::ssize(kSpecialities)) return {};
  return kSpecialities[static_cast<std::size_t>(person.specjalnosc - 1)];
}

}  // namespace

std::string spec(const Employers& person) { return std::string(speciality_of(person).text); }

std::string sprite_specjalnosc(const Employers& person) { return std::string(speciality_of(person).sprite); }

}  // namespace company
