/*
 * Moves people between the labour market and the company, and trains them. Hiring runs through
 * info_show, which checks the limits, changes the tables and words the answer in one call; fire
 * undoes it. A director is listed twice, in `directors` and in `my_employers`, so both tables have
 * to be kept in step.
 */
#include "company_staff/rules/personnel.h"

#include <array>

#include "company_core/records/sorting.h"

namespace company {
namespace {

// By speciality, from kMarketResearch on.
constexpr std::array<std::string_view, 6> kIntroductions{
    "Moją specjalnością są badania rynkowe oraz analiza działań konkurencji. Będę dostarczał szczegółowe informację "
    "dotyczące zachowania i preferencji konsumentów, które powinny wpłynąć na decyzje naszej firmy.",
    "Specjalizuję się w zakresie obsługi klienta. Będę starał się rozwijać ten dział naszej firmy aby nasi klienci "
    "byli jak najbardziej zadowoleni z oferowanych przez nas produktów. Rozwinięcie tego działu powinno znacząco "
    "wpłynąc na ilość fanów pozyskiwanych przez naszą organizację.",
    "Jako dyrektor finansowy będę zajmował się wszelkimi działaniami podejmowanymi przez firmę w zakresie finansów. "
    "Postaram się zmniejszyć koszty działania oraz zmaksymalizować zyski naszej firmy.",
    "Podstawą mojego działania będzie zarządzanie obecnymi pracownikami firmy. Postaram zwiększyć się efektywność oraz "
    "motywację naszych pracowników. ",
    "Jestem specjalistą od marketingu. Obszarem mojego działania będzie promowanie nowych produktów oferowanych przez "
    "naszą firmę co powinno przełożyć się na zwiększoną sprzedaż tytułów oraz nowych fanów.",
    "Jako specjalista od nowych technologii, będę rozwijał nasz dział badań oraz wdrażał nowe technologie."};

void director_message(GameManager& state, const Employers& director) {
  std::string text = "Witam. Dziękuję za zaufanie w moje umiejętności i zatrudnienie w Pańskiej firmie. \n\n";
  // A speciality below kMarketResearch gives a negative difference, which the cast turns into a
  // huge index. The single test below therefore catches both ends, and such a director sends the
  // greeting alone.
  const auto speciality = static_cast<std::size_t>(director.specjalnosc - kMarketResearch);
  if (speciality < kIntroductions.size()) text += kIntroductions.at(speciality);
  state.post({director.name + " (Dyrektor)  :  Rozpoczynam pracę", "director", text, kDirectorMessage, director.id});
}

}  // namespace

Table<Employers> staff_of_job(const Table<Employers>& people, int job) {
  return table_of(records_if(people, [job](const Employers& person) { return person.job == job; }));
}

// With company_level 3 and personel_level 4, skill may reach 5 and speed 9; a skill of 6 or a
// speed of 10 is refused.
bool is_too_good(const GameManager& state, const Employers& candidate) {
  return candidate.skill > state.company_level + 2 || candidate.skill > state.personel_level + 1 ||
         candidate.speed - 4 > state.personel_level + 1;
}

// Both refusals return before anything is changed, so a rejected candidate stays on the market.
// Callers can tell the outcome by looking for him in `free_employers`.
std::string info_show(GameManager& state, const std::shared_ptr<Employers>& candidate) {
  const bool is_director = candidate->job == kDirector;
  if (is_director && state.directors.size() == state.maks_director) {
    return "Na obecnym etapie rozwoju nie możesz zatrudnić nowego dyrektora. Rozwijaj technologie z działu zarządzania "
           "aby zwiększyć limity kadrowe.";
  }
  if (is_too_good(state, *candidate)) {
    return candidate->name +
           " nie zaakceptował współpracy z twoją firmą. Chętnie dołączy do twoich pracowników jak zwiększysz poziom "
           "swojej firmy oraz ulepszysz swój dział human resources.";
  }
  if (is_director) {
    add(state.directors, candidate);
    director_message(state, *candidate);
  }
  add(state.my_employers, candidate);
  state.free_employers.remove(candidate->id);
  return candidate->name + " jest zachwycony możliwością współpracy z twoją firmą. Oczekuje na przydzielnie mu zadań.";
}

// Money{3} makes the product a Money, so a high salary is not multiplied as an int.
Money training_cost(const Employers& person) { return Money{3} * person.salary; }

// The fee depends on the salary, so both bookings must precede the raise at the end: at 1,000 the
// training costs 3,000, and the salary then becomes 1,200.
void train(CompanyGame& game, Employers& person) {
  game.state.money -= training_cost(person);
  game.state.other_cost += training_cost(person);
  const bool favours_skill = game.random().below(0, 3) == 1;
  // A quality at kMaxLevel gives way to the other one, whatever the draw; with both there, neither
  // grows.
  if (person.skill < kMaxLevel && (favours_skill || person.speed >= kMaxLevel)) {
    ++person.skill;
  } else if (person.speed < kMaxLevel) {
    ++person.speed;
  }
  // A rich company can train one member until the raises no longer fit.
  person.salary += std::min(person.salary / 5, std::numeric_limits<int>::max() - person.salary);
}

// The team has to be looked up before team_id is cleared. The seat gets a placeholder rather than
// being erased, so the other members keep their slots.
void fire(GameManager& state, const std::shared_ptr<Employers>& person) {
  if (const auto team = state.teams.get(person->team_id)) {
    for (auto& member : team->members) {
      if (member == person) member = state.make_placeholder();
    }
  }
  state.my_employers.remove(person->id);
  state.directors.remove(person->id);
  add(state.free_employers, person);
  person->free = true;
  person->team_id = 0;
}

}  // namespace company
