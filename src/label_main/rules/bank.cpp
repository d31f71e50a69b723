/*
 * Moves money between the label's cash, its bank deposit and its loans. A taken loan is a copy of
 * an offer, whose term Loans counts down while charging the rate, until the loan is announced as
 * repaid and dropped. Cash above the ceiling is swept into the deposit and comes back only as far
 * as the ceiling leaves room.
 */
#include "label_main/rules/bank.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "label_main/rules/taxes.h"

namespace label {
namespace {

bool is_repaid(const Loan& loan) { return loan.term < 1; }

}  // namespace

std::vector<Loan> MakeLoans() {
  return {
      {"Alder & Finch", 500'000, 36, 12},      {"Bank of America", 1'000'000, 24, 20},
      {"Whitlock Hayes", 2'000'000, 36, 20},   {"PNC Financial Services", 2'000'000, 24, 16},
      {"Bank of New York", 2'000'000, 48, 30}, {"Bank of China", 5'000'000, 12, 12},
      {"BNP Paribas", 5'000'000, 6, 8},        {"Crédit Agricole", 5'000'000, 48, 24},
      {"Deutsche Bank", 8'000'000, 48, 30},    {"Castellane & Sons", 8'000'000, 60, 30},
      {"Banco Santander", 3'000'000, 24, 15},  {"Mitsubishi UFJ Financial Group", 6'000'000, 12, 20},
  };
}

// Level 3 with reputation 10 gives 6'000'000 + 4'000'000 = 10'000'000.
Money creditworthiness(const Wytwornia& label) { return Money{label.level} * 2'000'000 + Money{label.rep} * 400'000; }

LoanTotals running_loan_totals(const LabelGame& game) {
  LoanTotals totals;
  for (const Loan& loan : game.state.MyLoans) {
    if (is_repaid(loan)) continue;
    totals.total += loan.amount;
    totals.totalpermonth += loan.MonthlyRate;
  }
  return totals;
}

bool take_loan(LabelGame& game, const Loan& offer) {
  // With a limit of 10'000'000 and 9'000'000 still running, an offer of 8'000'000 is accepted;
  // once the sum equals the limit, the next is refused.
  if (running_loan_totals(game).total >= creditworthiness(game.label())) return false;
  game.state.MyLoans.push_back(offer);
  game.label().cash += offer.amount;
  game.month.IncomeInRound += offer.amount;
  game.month.CreditTakeInRound += static_cast<int>(offer.amount);
  return true;
}

std::optional<Money> withdraw_deposit(LabelGame& game) {
  Money& cash = game.label().cash;
  // The clamp gives 0 for cash over the ceiling and caps the room when cash is negative: at
  // -100'000'000 it is 1'500'000'000, not 1'600'000'000. As room is never negative, the unsigned
  // cast below keeps its value.
  const Money room = std::clamp(kCashCeiling - cash, Money{0}, kCashCeiling);
  if (room == 0) return std::nullopt;

  const std::uint64_t amount = std::min(game.state.DepositInBank, static_cast<std::uint64_t>(room));
  game.state.DepositInBank -= amount;
  cash += static_cast<Money>(amount);
  return static_cast<Money>(amount);
}

void DepositMoney(LabelGame& game) {
  Money& cash = game.label().cash;
  if (cash <= kCashCeiling) return;
  game.state.DepositInBank += static_cast<std::uint64_t>(cash - kCashCeiling);
  cash = kCashCeiling;
  game.post("MONEY DEPOSIT AT THE BANK",
            "You have accumulated a large amount of cash, some have been paid to the bank. You can withdraw money at "
            "any time.");
}

void Loans(LabelGame& game) {
  std::vector<Loan>& loans = game.state.MyLoans;
  for (Loan& loan : loans) {
    if (is_repaid(loan)) continue;
    // A loan with a term of 1 pays its last rate here and is announced and erased in this same
    // call.
    --loan.term;
    game.label().cash -= loan.MonthlyRate;
  }
  // Announces the newest loan first. The erasing waits until after this loop, because the messages
  // still need the amount and name.
  for (auto loan = loans.rbegin(); loan != loans.rend(); ++loan) {
    if (!is_repaid(*loan)) continue;
    game.post("Loan repaid",
              fmt::format("${} has been fully repaid for {}", month_amount(game, loan->amount), loan->name));
  }
  std::erase_if(loans, is_repaid);
}

}  // namespace label
