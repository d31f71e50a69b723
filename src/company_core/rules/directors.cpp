/*
 * Lets hired directors act on the company at intervals that shrink with their ability and the
 * headquarters' stars. directors_method advances a counter for each director and, when it is due,
 * director_dzialanie picks the action by speciality: fans, brands, money, rents, teams, sales time
 * or technology. Most actions change the game state and then post a message in the director's
 * name. empty_directors is the separate penalty for a larger company with too few directors.
 */
#include "company_core/rules/directors.h"

#include <array>

#include "company_core/rules/brand_progress.h"
#include "company_core/rules/research.h"

namespace company {
namespace {

// Months between a director's actions: one part by every five points of skill and speed, one by headquarters stars.
constexpr std::array kIntervalByAbility{12, 8, 6, 4};
constexpr std::array kIntervalByStar{12, 10, 8, 7, 6, 5, 4, 4, 4, 2};
// Keeps one entry for every star, since the lookup uses the star minus one as its index.
static_assert(kIntervalByStar.size() == kTopHeadquartersStar);

constexpr int kLongestSale = 12;

// Skill 6 and speed 7 give 13 / 5 = 2, so 6 months; four stars add 7, which makes 13. The cap of 3
// keeps able directors inside the table. The sum ranges from 6 to 24.
int action_interval(const GameManager& state, const Employers& director) {
  const int ability = std::min((director.skill + director.speed) / 5, 3);
  return kIntervalByAbility.at(static_cast<std::size_t>(ability)) +
         kIntervalByStar.at(static_cast<std::size_t>(state.headquarters().star - 1));
}

void director_message(GameManager& state, const Employers& director, const std::string& subject,
                      const std::string& text) {
  state.post({director.name + " :  " + subject, "director", text, kDirectorMessage, director.id});
}

void win_fans(CompanyGame& game, const Employers& director, const char* subject, const std::string& text) {
  // The first factor is widened, so the whole product is computed in 64 bits. A draw of 100 with 3
  // stars, skill 5 and speed 4 brings 6,000 fans.
  const Count gain =
      Count{game.random().below(50, 400)} * game.state.headquarters().star * director.skill * director.speed;
  game.state.fans += gain;
  director_message(game.state, director, subject, text + "Dodana liczba fanów: " + game.money_conversion(gain));
}

void promote_brand(CompanyGame& game, const Employers& director) {
  // A brand can be drawn only from a table that has one.
  if (game.state.my_brands.empty()) return;
  const auto brand = game.draw_from(game.state.my_brands);
  // A brand at the top level ends the action without a message; no other brand is drawn.
  if (brand->quality >= kMaxLevel) return;
  ++brand->quality;
  director_message(game.state, director, "Nowi fani",
                   "Z przyjemnością informuję, że raporty dotyczące marki " + brand->name +
                       " zostały przekazane do naszego działu marketingowego. Uzyskane informacje przyczyniły się do "
                       "podniesienia jakości marki.\n\n ");
  // Posts a second message, about the brand itself, if it has titles. Unlike a rise through
  // releases, this one leaves quality_progress as it was.
  brand_add_quality(game.state, *brand);
}

void research_market(CompanyGame& game, const Employers& director) {
  // The choice is final: if promote_brand finds nothing to raise, the director wins no fans
  // instead.
  if (game.random().below(0, 6) < 4) {
    promote_brand(game, director);
    return;
  }
  win_fans(game, director, "Nowi fani",
           "Z przyjemnością informuję, że raporty dotyczące obecnej sytuacji na rynku gier przyczyniły się do "
           "pozyskania nowej grupy fanów naszej firmy. \n\n ");
}

void serve_customers(CompanyGame& game, const Employers& director) {
  win_fans(game, director, "Poprawa jakości obsługi klienta",
           "Z przyjemnością informuję, że w ostatnim czasie znacząco poprawiliśmy jakość usług z zakresu obsługi "
           "klienta. Nasze działania pozwoliły pozyskać naszej firmie nową grupę fanów. \n\n ");
}

// The fixed costs contain the rent of the current headquarters, so the old rent is taken out
// before the cut and the new one added after it. With fixed costs of 20,000 and a rent of 5,000
// they go to 15,000 and then to 19,500. All seats get cheaper, not just the current one.
void cut_rents(GameManager& state) {
  state.fixed_cost -= state.headquarters().cost;
  for (const auto& seat : state.siedziby.values()) seat->cost -= seat->cost / 10;
  state.fixed_cost += state.headquarters().cost;
}

void manage_finances(CompanyGame& game, const Employers& director) {
  // This outcome lowers the rents without posting a message.
  if (game.random().below(0, 8) <= 3) {
    cut_rents(game.state);
    return;
  }
  // Skill counts twice: a draw of 20,000 with skill 4 and speed 3 brings 20,000 * 4 * 4 * 3 =
  // 960,000.
  const Money gain = Money{game.random().below(15'500, 84'000)} * director.skill * director.skill * director.speed;
  game.state.money += gain;
  director_message(game.state, director, "Nowy inwestor",
                   "Chciałbym poinformować, że udało mi się pozyskać nowego inwestora dla naszej firmy. Pozyskał prawa "
                   "do sprzedaży naszych tytułów na niektórych rynkach.\n\nKwota dodana do budżetu:  " +
                       game.amount(gain));
}

void coach_team(CompanyGame& game, const Employers& director) {
  if (game.state.my_teams.empty()) return;
  const auto team = game.draw_from(game.state.my_teams);
  // Feeds the team's star rating through umiejetnosci_to_star; its upkeep does not rise.
  team->skill_add += 3;
  director_message(game.state, director, "Lepsza efektywność zespołu " + team->name,
                   "Udało mi się wdrożyć nowy sposób zarządzania projektem w zespole " + team->name +
                       ". Nowe sposoby działania powinny wpłynąć na efektywność działania zespołu.");
}

void prolong_sales(GameManager& state, const Employers& director) {
  // At the limit the director's turn passes without effect or message.
  if (state.time_to_end_sold >= kLongestSale) return;
  ++state.time_to_end_sold;
  director_message(state, director, "Lepszy marketing",
                   "Z przyjemnością informuję, że wspólnie z działem marketingowym opracowaliśmy nowe sposoby "
                   "promowania naszych produktów. Nasze tytuły pozostaną dłużej dostępne w sprzedaży.\n\n ");
}

void obtain_technology(CompanyGame& game, const Employers& director) {
  // The message is posted only when a technology was really granted.
  if (!grant_random_technology(game)) return;
  director_message(game.state, director, "Dostęp do nowej technologii",
                   "Z przyjemnością informuję, że podjęte przeze mnie działania pozwoliły uzyskać naszej firmie dostęp "
                   "do nowej technologii.\n\n ");
}

}  // namespace

// Acts at once, without looking at the counter. Specialities outside the six listed do nothing.
void director_dzialanie(CompanyGame& game, const Employers& director) {
  switch (director.specjalnosc) {
    case kMarketResearch:
      return research_market(game, director);
    case kCustomerService:
      return serve_customers(game, director);
    case kFinance:
      return manage_finances(game, director);
    case kManagement:
      return coach_team(game, director);
    case kMarketing:
      return prolong_sales(game.state, director);
    case kNewTechnologies:
      return obtain_technology(game, director);
    default:
      return;
  }
}

void directors_method(CompanyGame& game) {
  for (const auto& director : game.state.directors.values()) {
    // The counter rises before the comparison, so an interval of 13 means action on the 13th call.
    // The interval is worked out anew each time, so better headquarters also shorten a wait
    // already begun.
    if (++director->licz < action_interval(game.state, *director)) continue;
    director->licz = 0;
    director_dzialanie(game, *director);
  }
}

void empty_directors(CompanyGame& game) {
  GameManager& state = game.state;
  // The penalty needs level 6 or more, fewer than two directors and a draw of at least 91, roughly
  // one call in ten. The draw comes last, so no random number is used up when the first two
  // conditions already rule it out.
  if (state.company_level < 6 || state.directors.size() > 1 || game.random().below(1, 100) < 91) return;
  // Takes a tenth, rounded down: 50,000 fans become 45,000, and fewer than ten lose none.
  state.fans -= state.fans / 10;
  state.money -= state.money / 10;
  state.post({"Braki w zarządzie", "director",
              "Z przykrością informujemy, że nasza firma nie posiada odpowiedniej liczby dyrektorów. Braki w zarządzie "
              "odbijają się na naszych finansach i liczbie fanów.\n\n Zatrudnij nowych dyrektorów.",
              kBoardMessage});
}

}  // namespace company
