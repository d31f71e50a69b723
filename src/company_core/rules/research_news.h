/*
 * Supplies the ready-made Polish inbox notes about finished research. Each constant bundles a
 * heading, a logo name, a message kind and a body, so code that posts a note has to pick just one
 * object. They are compile-time constants that point to string literals, so there is nothing to
 * build or free, and a pointer taken from one stays valid for the whole run.
 */
#pragma once

#include "company_core/records/message.h"

namespace company {

// What the departments write when research has changed something for them.
struct ResearchNews {
  // The constants below fill the fields by position. Header, logo and text share one type, so
  // swapping two of them still compiles and would show, say, the logo name as the heading.
  const char* header;
  const char* logo;
  MessageKind kind;
  // Long bodies are written as adjacent literals, which the language joins with nothing in
  // between, so each piece needs its own space at the seam or two words run together.
  const char* text;
};

inline constexpr ResearchNews finance_message{
    "Dział finansowy:  Nowa polityka finansowa", "cash", kFinanceMessage,
    "Chcieliśmy poinformować, że dzięki inwestycjom w zarządzanie nasz dział wdrożył kilka nowych technik działania. "
    "Opracowane schematy postępowania powinny pozytywnie wpłynąć na działanie naszej firmy na rynku finansowym."};

// The only body split into paragraphs: the \n\n pairs leave blank lines, which the display has to
// keep.
inline constexpr ResearchNews director_new_message{
    "Zarząd:  Możliwość zatrudnienia dyrektora", "company", kBoardMessage,
    "Na obecnym etapie rozwoju naszej organizacji, musimy zainwestować w pion zarządzający aby przedsiębiorstwo "
    "osiągnęło sukces.\n\nDyrektorzy zajmują się różnymi aspektami działania firmy w zależności od specjalności. "
    "\n\nPamiętaj, że na efektywność działania pionu zarządzającego wpływa jakość wybranej siedziby."};

inline constexpr ResearchNews personel_new_level{
    "Dział HR:  Nowy poziom", "hr", kPersonnelMessage,
    "Nasz dział human resources osiągnął wyższy poziom. Wprowadzone zmiany w zarządzaniu pozwolą nam zatrudniać lepszy "
    "personel oraz lepiej zarządzać obecnymi pracownikami co powinno wpłynąć pozytywnie na produktywność firmy."};

inline constexpr ResearchNews marketing_message{
    "Dział marketingowy:   Nowa jakość", "marketing", kMarketingMessage,
    "Z przyjemnością informujemy, że ostatnie inwestycje w związane z naszym działem pozwoliły nam znacząco podnieść "
    "poziom marketingowy naszej firmy. Dzięki tym inwestycjom jesteśmy w stanie dużo szybciej pozyskiwać fanów oraz "
    "lepiej promować nasze gry."};

inline constexpr ResearchNews programmer_message{
    "Dział programistyczny:   Skok technologiczny", "programmer", kProgrammingMessage,
    "Miło nam poinformować że ostatnie inwestycje w nowe technologie dotyczące programowania, znacząco zwiększyły "
    "poziom tworzenia gier w naszej firmie. Dzięku zastosowaniu opracowanych technologii nasi programiści są w stanie "
    "tworzyć lepszy kod."};

inline constexpr ResearchNews designer_message{
    "Dział graficzny:   Nowe technologie", "designer", kGraphicsMessage,
    "Technologie opracowane przez nas zespół badawczy w ostatnim czasie zostały przez nas wdrożone i dostępne dla "
    "naszych zespołów. Jakość tworzonej grafiki powinna znacząco wzrosnąć. Tworzone przez nas produkty powinny osiągać "
    "lepszą jakość."};

inline constexpr ResearchNews projekt_message{
    "Dział projektowy:   Wdrożono nowe technologie", "projektant", kDesignMessage,
    "Chcieliśmy poinformować o wdrożeniu nowych technologi opracowanych przez nasz zespół badawczy. Nowe koncepcje "
    "tworzenia są już dostępne dla zespołów co powinno znacząco podnieść jakość tworzonego oprogramowania."};

// Shares its kind and logo with projekt_message, so only the heading and body tell the two apart.
// The body is fixed text without a placeholder, so it does not name the new genre.
inline constexpr ResearchNews new_gatunek_message{
    "Dział projektowy:  Nowy typ gier", "projektant", kDesignMessage,
    "Z przyjemnością informujemy, że nowy typ gier został opracowany przez nasz dział projektowy."};

inline constexpr ResearchNews tester_message{
    "Dział testowania oprogramowania:   Nowy poziom", "test", kTestingLevelMessage,
    "Miło nam poinformować że ostatnie inwestycje w nowe technologie dotyczące testowania oprogramowania, znacząco "
    "podniosły jakość testowania oprogramowania w naszej firmie. Dzięki rozwoju naszych pracowników będziesz dostawał "
    "bardziej szczegółowe oceny swoich produkcji w fazie testów."};

// Shares its kind and logo with programmer_message; like the genre note, it does not say which
// platform is meant.
inline constexpr ResearchNews programmer_new_platform_message{
    "Dział programistyczny:   Nowa platforma", "programmer", kProgrammingMessage,
    "Chcieliśmy poinformować, że opracowane przez nasz zespół badawczy komponenty do tworzenia gier na nową platformę "
    "zostały już wdrożone przez nas zespół programistyczny."};

}  // namespace company
