/*
 * Fills a new game's state with its starting world: job candidates, loans, licences, headquarters,
 * companies, festivals, achievements, technologies and agencies. Fixed offers sit in constexpr
 * tables whose rows small helpers turn into records in the lists of GameManager, while candidates
 * are drawn at random. set_free_game runs the helpers in order and then sets a few opening
 * figures. The helpers append without looking for existing entries, so a second run on the same
 * state would add the offers again.
 */
#include "company_core/rules/world.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "company_core/rules/rivals.h"
#include "company_core/rules/technology_catalogue.h"

namespace company {
namespace {

// Made for each of the five jobs, so the pool starts with 5 * 51 = 255 candidates.
constexpr int kCandidatesPerJob = 51;
// Indexes into typeGame: set_type_game sets these entries to 1 and leaves the others as they were.
constexpr std::array<std::size_t, 4> kStartingGenres{0, 9, 11, 12};

// Create_Credit copies units into max_ilosc, interest into oprocentowanie and instalments into
// ilosc_rat.
struct LoanOffer {
  const char* name;
  int units;
  int interest;
  int instalments;
};
constexpr auto kLoanOffers = std::to_array<LoanOffer>({
    {"Bank Północny - A", 5, 6, 24},
    {"Crédit Agricole Group - A", 8, 5, 32},
    {"Mitsubishi UFJ Financial Group - 1", 7, 4, 32},
    {"Bank of China - 1", 10, 4, 48},
    {"BNP Paribas - T1", 9, 6, 48},
    {"Bank Kupiecki - A+", 5, 6, 48},
    {"HSBC Holdings - WDC", 2, 10, 6},
    {"Bank of America - DD", 2, 9, 9},
    {"Santander", 3, 12, 8},
    {"Bank Północny - A+", 12, 6, 24},
    {"Crédit Agricole Group - A+", 15, 5, 32},
    {"Mitsubishi UFJ Financial Group - 2", 22, 4, 32},
    {"Bank of China - 2", 25, 4, 48},
    {"BNP Paribas - T2", 21, 6, 48},
    {"Bank Kupiecki - B+", 31, 6, 48},
    {"HSBC Holdings - WDC+", 11, 10, 6},
    {"Bank of America - DD+", 22, 9, 9},
    {"Santander - Invest 1", 13, 12, 8},
    {"Bank Północny - AAA+", 22, 6, 24},
    {"Bank Północny - B+", 21, 5, 32},
    {"Bank Północny - AAA+ - 2", 24, 4, 32},
    {"Bank of China - 3", 25, 4, 48},
    {"BNP Paribas - T++", 31, 6, 48},
    {"Bank Kupiecki - B+++", 32, 6, 48},
    {"HSBC Holdings - INV+", 13, 10, 6},
    {"Bank of America - A", 25, 9, 9},
    {"Santander - Invest 2", 14, 12, 8},
});

// A row has no genre, because CreateLicense marks each licence as sports; a licence of another
// kind would need a field for it here.
struct LicenseOffer {
  const char* name;
  const char* logo;
  Money price;
  int quality;
  int cover_start;
  int cover_end;
};
// Two rows share the covers 700 to 715, so a cover range does not identify a licence.
constexpr auto kLicenses = std::to_array<LicenseOffer>({
    {"NBA", "nba", 3'500'000, 10, 560, 576},
    {"NFL", "nfl", 4'000'000, 10, 600, 616},
    {"UEFA", "uefa", 3'000'000, 10, 530, 556},
    {"F1", "f1", 2'000'000, 8, 660, 676},
    {"Olympic", "olympics", 1'400'000, 8, 700, 715},
    {"Boxing", "boxing", 900'000, 8, 700, 715},
    {"Tennis", "tennis", 1'000'000, 8, 630, 646},
});

// Cities and agencies stand in the order of their stars, from one to ten.
struct PricedOffer {
  const char* name;
  Money cost;
};
// The row's position becomes its star, so Phoenix, the sixth row, gets star 6. Inserting a city
// shifts the star of each one after it.
constexpr auto kCities = std::to_array<PricedOffer>({
    {"Detroit", 2'000},
    {"Charlotte", 5'000},
    {"Dallas", 10'000},
    {"San Antonio", 20'000},
    {"Austin", 30'000},
    {"Phoenix", 40'000},
    {"Filadelfia", 50'000},
    {"Houston", 60'000},
    {"Chicago", 80'000},
    {"Los Angeles", 150'000},
});
constexpr auto kAgencies = std::to_array<PricedOffer>({
    {"IDEO", 20'000},
    {"Studio Plakat", 40'000},
    {"FORZA AGENCY", 60'000},
    {"Agencja Echo", 200'000},
    {"Biuro Neon", 400'000},
    {"Afisz Media", 800'000},
    {"Grupa Horyzont", 2'000'000},
    {"Grey Global Group", 3'000'000},
    {"Axis41", 4'000'000},
    {"Orbita Global", 5'000'000},
});

// Skill and speed are drawn in separate statements, which fixes the order of the draws; as
// arguments of one call their order would be unspecified.
std::shared_ptr<Employers> Employer_New(CompanyGame& game, const std::string& name, int job, int speciality) {
  const int skill = game.random().between(1, 9);
  const int speed = game.random().between(1, 9);
  // Halving is whole-number division, and max() keeps speed 1 from making the salary zero. Skill 7
  // with speed 5 gives 7 * 2 * 1'000 = 14'000, and with speed 1 gives 7'000.
  const int salary = skill * std::max(speed / 2, 1) * 1'000;
  return std::make_shared<Employers>(game.state.next_id(), name, skill, salary, speed, job, speciality);
}

void Create_Employers(CompanyGame& game) {
  for (const Job job : {kProgrammer, kDesigner, kSoundman, kSpecialist, kDirector}) {
    for (int made = 0; made < kCandidatesPerJob; ++made) {
      // What a speciality means depends on the job: directors draw from the range of named fields,
      // the other jobs draw a plain number.
      const int speciality = job == kDirector ? game.random().between(int{kMarketResearch}, int{kNewTechnologies})
                                              : game.random().between(1, 13);
      const std::string name = game.texts().line("employers_names", game.random().between(0, 399));
      add(game.state.free_employers, Employer_New(game, name, job, speciality));
    }
  }
}

void Create_Credit(GameManager& state) {
  for (const LoanOffer& offer : kLoanOffers) {
    add(state.credit, state.create(Credit{.name = offer.name,
                                          .max_ilosc = offer.units,
                                          .oprocentowanie = offer.interest,
                                          .ilosc_rat = offer.instalments}));
  }
}

void CreateLicense(GameManager& state) {
  for (const LicenseOffer& offer : kLicenses) {
    add(state.license, state.create(License{.name = offer.name,
                                            .logo = offer.logo,
                                            .sports = true,
                                            .price = offer.price,
                                            .quality = offer.quality,
                                            .type_game = kSports,
                                            .cover_start = offer.cover_start,
                                            .cover_end = offer.cover_end}));
  }
}

// Stars are counted from the rows, so a city added or removed without changing
// kTopHeadquartersStar stops the build.
static_assert(kCities.size() == kTopHeadquartersStar);

void SiedzibaCreate(GameManager& state) {
  int star = 0;
  for (const auto& [place, cost] : kCities) {
    add(state.siedziby, state.create(Siedziba_class{.place = place, .star = ++star, .cost = cost}));
  }
}

void Create_Festival(GameManager& state) {
  add(state.festival, state.create(Festival{.name = "E3 - Game Critics Awards", .logo = "E3"}));
  add(state.festival, state.create(Festival{.name = "Gamescom Awards", .logo = "Gamescom"}));
  // The award viewer compares this logo with "BAFTA" to choose platform boxes, and also builds the
  // image path from it, so the spelling must match.
  add(state.festival, state.create(Festival{.name = "BAFTA Games Awards", .logo = "BAFTA"}));
}

void Create_achivment(CompanyGame& game) {
  // The line number in the text is also the index in achivments, which the unlock screen looks up
  // through temp7.
  for (int line = 0; line < kAchievementCount; ++line) {
    game.state.achivments.push_back({.name = game.texts().line("achivments", line)});
  }
}

void Create_Reklama(GameManager& state) {
  int level = 0;
  for (const auto& [name, cost] : kAgencies) {
    add(state.reklama, state.create(Reklama{.name = name, .cost = cost, .level = ++level}));
  }
}

void set_type_game(GameManager& state) {
  for (const std::size_t genre : kStartingGenres) state.typeGame.at(genre) = 1;
}

}  // namespace

// Sorting newest first keeps the current accounts at nth(0), where the year reports read them:
// after 2000 and 2001 the list runs 2001, 2000. Set actual_year before the call, as it names the
// new records.
void CreateYear(GameManager& state) {
  add(state.year, state.create(Year{.name = state.actual_year}));
  sort_descending(state.year, &Year::name);
  for (const auto& firm : state.company.values()) {
    add(firm->Year, state.create(Year{.name = state.actual_year}));
    sort_descending(firm->Year, &Year::name);
  }
}

void set_free_game(CompanyGame& game) {
  GameManager& state = game.state;
  Create_Employers(game);
  Create_Credit(state);
  CreateLicense(state);
  SiedzibaCreate(state);
  // Companies come before CreateYear, which opens accounts just for those already in the list.
  CreateCompany(game);
  CreateYear(state);
  Create_Festival(state);
  Create_achivment(game);
  CreateTechnology(game);
  Create_Reklama(state);
  publish_starting_games(game);

  state.fixed_cost = state.headquarters().cost;
  state.tester_level = 1;
  // The baseline from which the report on the whole game works out the profit.
  state.money_start = state.my_company().money;
  state.maks_quality = 90;
  set_type_game(state);
}

}  // namespace company
