/*
 * Picks the sentence with which a team answers whether a game needs more time. The extensions
 * already granted select one of three tables, and the distance between the company's quality
 * ceiling and the game's quality selects the row. Each table must be sorted by rising gap and end
 * with a row that accepts any gap, because the search is binary and its result is read without a
 * check for the end.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string_view>

#include "company_core/records/game.h"
#include "company_core/records/game_manager.h"

namespace company {
namespace {

// What the team says about a game that is at most `gap` quality points below the company's ceiling.
struct Verdict {
  // The upper limit of the row, itself included. The lower limit is implied: it is one more than
  // the gap of the row before.
  int gap;
  std::string_view sentence;
};
// No int is greater than this, so a row with this gap stops every search that passed the rows
// before it.
constexpr int kAnyGap = std::numeric_limits<int>::max();

// Used while add_time is unset. The first row also takes negative gaps, which arise when a game's
// quality exceeds the ceiling. A gap of 34 still gets the second row, and 35 gets the third.
constexpr auto kOnSchedule = std::to_array<Verdict>({
    {20,
     "Zdecydowanie nie potrzebujemy dodatkowego czasu na dopracowanie tytułu. Jakość finalna jest odzwierciedleniem "
     "możliwości technologicznych naszej firmy."},
    {34,
     "W tym momencie nasz zespół nie potrzebuje dodatkowego czasu na ukończenie produkcji. Jakość końcowa gry jest "
     "mocno zbliżona do poziomu technologicznego naszej firmy."},
    {44,
     "Na obecnym poziomie technologicznym naszej firmy jesteśmy w stanie w niewielkim stopniu podnieść jakość końcową "
     "produkcji. Potrzebujemy około 3 miesięcy na dopracowanie produkcji."},
    {54,
     "W obecnej fazie produkcji, gra jest technologicznie zbliżona do maksymalnej jakości którą możemy uzyskać "
     "stosując metody wdrożone przez naszą firmę."},
    {64,
     "Rozwój gry nie przebiega zgodnie z naszymi założeniami. Dodatkowy czas pozwoli nam wdrożyć nowe rozwiązania co "
     "powinno znacząco wpłynąć na jakość końcową gry."},
    {84,
     "Nie jesteśmy do końca zadowoleni z obecnie testowanej wersji gry. Stosując technologie opracowane przez naszą "
     "firmę jesteśmy w stanie stworzyć znacznie lepszą produkcję. Potrzebujemy więcej czasu oraz lepszych pracowników "
     "w zespole."},
    {99,
     "Tworzenie produkcji nie przebiega zgodnie z planem, potrzebny nam dodatkowy czas oraz bardziej wykwalfikowany "
     "personel."},
    {kAnyGap,
     "Jakość gry pozostawia wiele do życzenia. Jesteśmy w stanie znacznie dopracować ten tytuł. Nasz zespół potrzebuje "
     "lepszych pracowników oraz więcej czasu aby osiągnąć lepszą końcową wersję gry."},
});

// Used when add_time is set and add_time2 is not. The sentences speak of the extra time received,
// so they make sense only after an extension. The steps differ from the other tables: a gap of 55
// falls in the row for 69 here, but in the row for 64 before any extension.
constexpr auto kAfterOneExtension = std::to_array<Verdict>({
    {10,
     "Dodatkowy czas, który dostaliśmy na dopracowanie tytułu pozwolił nam zastosować kilka nowych efektów "
     "graficznych. Gra w obecnej wersji jest gotowa do publikacji."},
    {19,
     "Podczas dodatkowego czasu produkcji ulepszyliśmy optymalizację naszej produkcji co pozytywnie wpłyneło na "
     "końcową jakość tytułu. Jakość prezentowana przez obecną wersję jest odzwierciedleniem możliwości "
     "technologicznych naszego zespołu."},
    {29,
     "Dodaliśmy kilka opcji, które ułatwią korzystanie z obecnego interfejsu gry. Według opini naszego działu testów, "
     "grę można uznać za kompletną. "},
    {39,
     "Poprawiliśmy kilka błędów zgłaszanych przez nasz dział testów. W obecnej fazie rozwoju nie jesteśmy w stanie "
     "znacząco wpłynąć na jakość końcową tytułu. Gra w obecnej wersji może zostać opublikowana."},
    {49,
     "Udało się naprawić kilka błędów zgłaszanych przez testerów. W obecnej fazie rozwoju gra posiada jeszcze kilka "
     "błędów które możemy naprawić."},
    {69,
     "Ulepszyliśmy lekko interfejs co powinno pomóc niedzielnym graczom odnaleźć się w naszej produkcji. Potrzebujemy "
     "jeszcze kilka miesięcy na dopracowanie gry."},
    {79,
     "Kilka błędów zostało naprawionych, gra nadal jednak nie spełnia naszych wymagań dotyczących jakości. "
     "Potrzebujemy więcej czasu."},
    {89,
     "Uproszczenie interfejsu oraz dodanie nowych dźwięków podniosło nieco jakość naszej produkcji. Jednak nadal "
     "potrzebujemy dodatkowego czasu na dopracowanie naszej produkcji."},
    {kAnyGap,
     "Dodatkowy czas jaki otrzymaliśmy nie wpłynął znacząco na poprawienie jakości opracowywanego tytułu. Potrzebujemy "
     "więcej czasu oraz bardziej doświadczonego personelu."},
});

// Used once both flags are set, however many extensions followed. A gap of 55 falls in the row for
// 59 here. A new row has to go in at its sorted place, before the row with kAnyGap.
constexpr auto kAfterMoreExtensions = std::to_array<Verdict>({
    {10,
     "Dopracowanie kilku detali pozwoliło nam podnieść jakość końcową naszej produkcji. Efekt końcowy jest "
     "odpowiednikiem naszego obecnego stopnia rozwoju. Gra jest gotowa do wydania."},
    {19,
     "Korzystając z kolejnego dodatkowego czasu na dopracowanie naszego tytułu, dodaliśmy nowe animacje i efekty "
     "graficzne. Opinie naszego działu testów są zgodne z naszymi oczekiwaniami co do jakości."},
    {29,
     "Podczas dodatkowego czasu udało się wykryć kilka istotnych błędów podczas działania. Dodaliśmy również kilka "
     "nowych efektów graficznych. Gra na obecnym etapie jest gotowa do publikacji."},
    {39,
     "Dopracowaliśmy kilka elementów interfejsu, według opini naszego działu testów zmiany zastosowane przez zespoł "
     "poprawiły jakość końcową gry. Moglibyśmy dopracować jeszcze kilka elementów choć na obecnym etapie gra może już "
     "zostać opublikowana."},
    {49,
     "Kolejny dodatkowy czas jaki otrzymaliśmy w całości poświęciliśmy na dopracowanie grafiki w naszej produkcji. Gra "
     "posiada kilka małych błędów co wpływa na jej końcową jakość jednak nie są one aż tak bardzo istotne."},
    {59,
     "Podczas kolejnego dodatkowego czasu, ściśle współpracowaliśmy z naszym działem testów aby dopracować nasz "
     "produkt. Kilka zmian, które wdrożyliśmy powinno wpłynąć na końcową jakoś gry. W grze istnieje jeszcze kilka "
     "elementów, które należy dopracować."},
    {69,
     "Opierając się na opini naszego działu testów, wprowadziliśmy kilka poprawek do interfejsu. Nadal jednak kilka "
     "elemntów naszej produkcji wymaga dopracowania."},
    {79,
     "Kolejny dodatkowy czas, który dostaliśmy pozwolił usunąć kilka błędów zgłaszanych przez nasz dział testów. "
     "Obecna wersja gry nie powinna być wydana, gra wymaga dopracowania."},
    {99, "Gra nadal nie jest gotowa do wydania. Potrzebujemy dodatkowego czasu i lepszych pracowników."},
    {kAnyGap,
     "Gra posiada wiele elemntów, które należy dopracować. Nadal nie możemy wydać tego tytułu w obecnej fazie "
     "rozwoju."},
});

// The tables have different lengths, so they are handed out as a span. It refers to constants that
// live as long as the program, which keeps it valid after the return.
std::span<const Verdict> verdicts_for(const Game& game) {
  // The order of the tests matters: add_time2 counts only when add_time is set too.
  if (!game.add_time) return kOnSchedule;
  if (!game.add_time2) return kAfterOneExtension;
  return kAfterMoreExtensions;
}

}  // namespace

std::string Game::more_time_check(const GameManager& state) const {
  const auto verdicts = verdicts_for(*this);
  // Finds the first row whose gap is not below the distance. With a ceiling of 120 and a quality
  // of 80 the distance is 40, which passes 20 and 34 and stops at 44 in the table for a game on
  // schedule. The row with kAnyGap guarantees a hit, so the iterator can be dereferenced directly.
  return std::string(std::ranges::lower_bound(verdicts, state.maks_quality - quality, {}, &Verdict::gap)->sentence);
}

}  // namespace company
