/*
 * Runs the bank panel around one request flag. Opening the bank, or trying to take a loan, sets
 * requests.BankInfo.create; the next update clears it and redraws the creditworthiness, the
 * running loans and a freshly drawn offer. Those figures therefore follow the game state as it
 * stands at that update, not at the click. Withdrawing a deposit skips the flag and rewrites its
 * own texts at once, so the offer on screen stays.
 */
#include "label_main/screens/bank.h"

#include <fmt/core.h>

#include <utility>

#include "label_main/screens/radial_colors.h"

namespace label {

BankInfo::BankInfo(LabelGame& game, MainPanels& panels) : FadingController("Bank"), game_(game), panels_(panels) {
  panels.open_bank.connect([this] { BANK_ON(); });
  bind("BANK_OFF", &BankInfo::BANK_OFF);
  bind("LoanChange", &BankInfo::LoanChange);
  bind("LoanTake", &BankInfo::LoanTake);
  bind("DepositTake", &BankInfo::DepositTake);
}

void BankInfo::BANK_ON() {
  panels_.Bank.show();
  RadialColors(RadialBank, game_.label().level);
  game_.requests.BankInfo.create = true;
}

void BankInfo::BANK_OFF() {
  panels_.Bank.hide();
  showTextObj3.hide();
}

void BankInfo::LoanChange() {
  select_ = game_.random().below(0, static_cast<int>(offers_.size()));
  setloan();
}

void BankInfo::LoanTake() {
  const Loan& offer = offers_.at(select_);
  showTextObj3.set(take_loan(game_, offer) ? fmt::format("{} (+{}$)", offer.name, amount(offer.amount))
                                           : "Rejection ( low creditworthiness )");
  show_for(showTextObj3, 1.1);
  // A rejected offer is replaced too, because the flag is set whatever take_loan answers. The new
  // draw may land on the same offer.
  game_.requests.BankInfo.create = true;
}

void BankInfo::DepositTake() {
  const std::optional<Money> withdrawn = withdraw_deposit(game_);
  if (!withdrawn) {
    game_.show_message("You have the maximum amount of cash.");
    return;
  }
  // Comes after the withdrawal, so that the panel shows what is left and disappears at zero.
  show_deposit();
  CashPlus.set("+$" + amount(*withdrawn));
  show_for(CashPlus, 0.15);
}

void BankInfo::update() {
  if (!std::exchange(game_.requests.BankInfo.create, false)) return;
  zdolnoscpolicz();
  list_running_loans();
  LoanChange();
}

void BankInfo::zdolnoscpolicz() {
  const Money MaksCredit = creditworthiness(game_.label());
  zdolnosc.set("Creditworthiness: $" + amount(MaksCredit));
  const Money total = running_loan_totals(game_).total;
  // At or above the limit the bar is simply full. The comparison also keeps a limit of zero away
  // from the division: 0 < 0 is false, so the bar gets 1. With 250 used of 1000 it gets 0.25.
  credit_used.set(total < MaksCredit ? static_cast<double>(total) / static_cast<double>(MaksCredit) : 1);
}

void BankInfo::list_running_loans() {
  if (game_.state.MyLoans.empty()) {
    LoanList.set("No active loans");
    return;
  }
  std::string list;
  int number = 0;
  for (const Loan& loan : game_.state.MyLoans) {
    ++number;
    // The number is counted before this skip, so it is the loan's place in MyLoans: if the second
    // of three has no rounds left, the list reads 1 and 3.
    if (loan.term <= 0) continue;
    list += fmt::format("{}. {} ( {} , {}% ) \nRounds left: {}\n\n", number, loan.name, amount(loan.amount), loan.rate,
                        loan.term);
  }
  const LoanTotals totals = running_loan_totals(game_);
  LoanList.set(list + fmt::format("Total: {}$          Total per round: {}$", amount(totals.total),
                                  amount(totals.totalpermonth)));
}

void BankInfo::setloan() {
  const Loan& offer = offers_.at(select_);
  offer_sum.set("$" + amount(offer.amount));
  LoanAmount.set(fmt::format("{}(${} , {}% )", offer.name, amount(offer.amount), offer.rate));
  LoanPay.set("Monthly Rate: $" + amount(offer.MonthlyRate));
  LoanTerm.set("Loan term: " + amount(offer.term));
  show_deposit();
}

void BankInfo::show_deposit() {
  Deposit.set_shown(game_.state.DepositInBank != 0);
  DepositText.set("DEPOSIT: " + game_.numbers.money_conversion(game_.state.DepositInBank, common::kShortDFrom100k));
}

std::string BankInfo::amount(Money value) const {
  return game_.numbers.money_conversion(value, common::kShortAFrom100k);
}

}  // namespace label
