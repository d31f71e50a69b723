/*
 * Works out the label's figures from stored fields and fixed tables: network colours, budget
 * returns, headquarters costs, loan instalments, the total score and specialist levels. Levels and
 * types serve as table positions, so the order of the entries matters.
 */
#include "label_core/records/label.h"

#include <algorithm>
#include <utility>

#include "label_core/records/table.h"

namespace label {
namespace {

using engine::Color;

constexpr std::array kNetworkColors{Color{255, 255, 0, 255}, Color{35, 141, 255, 255}, Color{159, 4, 11, 255},
                                    Color{0, 50, 106, 255}, Color{180, 0, 14, 255}};
constexpr std::array<Money, 9> kBudgetByLevel{1'000, 2'000, 4'000, 6'000, 8'000, 10'000, 20'000, 40'000, 250'000};
// The position is the headquarters level; levels 0 and 1 cost nothing.
constexpr std::array<Money, 11> kHeadquartersCosts{0,       0,       40'000,  60'000,  100'000, 120'000,
                                                   150'000, 200'000, 250'000, 280'000, 400'000};

}  // namespace

Color Marketing::TypeToColor() const { return entry_or(kNetworkColors, type - 1, Color{0, 0, 0, 0}); }

// Level 3 on network type 2 returns 6,000 * 2 = 12,000.
Money Marketing::BudgetReturn() const { return entry_or(kBudgetByLevel, level) * type; }

// Neither n_term nor n_rate may be zero, as both are divisors. An amount of 10,000 at rate 10 over
// 12 months gives 11,000 / 12, cut to 916 a month.
Loan::Loan(std::string n_name, Money n_amount, int n_term, int n_rate)
    : name(std::move(n_name)),
      amount(n_amount),
      term(n_term),
      rate(n_rate),
      MonthlyRate((n_amount + n_amount / n_rate) / n_term) {}

int Wytwornia::total_score() const {
  return ScoreAlbums + ScoreVideos + ScoreTours + ScoreStreams + ScoreDynamicGoals + ScoreAchiv + ScoreAuctions;
}

Money Wytwornia::headquaterPrice(int head) { return entry_or(kHeadquartersCosts, head); }

int Wytwornia::specialist_level(SpecialistKind kind) const {
  // The first slot of this kind decides; levels are not added up.
  const auto* slot = std::ranges::find(employee, kind, &Employeer::type);
  return slot == employee.end() ? 0 : slot->level;
}

}  // namespace label
